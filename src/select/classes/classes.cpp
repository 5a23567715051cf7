/*
 * Maps a class code byte to its display name, by exact code first and then by group of 32 codes.
 */
#include "select/classes/classes.hpp"

#include <algorithm>

namespace ovrid_gui::select {
namespace {

struct NamedCode {
  std::uint8_t code;
  std::string_view name;
};

constexpr std::array<NamedCode, 11> NAMED_CODES{{
    {0, "魔法师"}, {16, "魔导师"}, {30, "神导师"}, {32, "剑士"}, {48, "骑士"}, {62, "神骑士"},
    {64, "弓箭手"}, {78, "神射手"}, {80, "圣射手"}, {96, "魔剑士"}, {120, "剑圣"},
}};

constexpr std::array<std::string_view, 4> GROUP_NAMES{"魔法师", "剑士", "弓箭手", "魔剑士"};

}  // namespace

std::string_view class_name(std::uint8_t class_code) {
  if (class_code >= 128) return "圣导师";
  const auto named = std::ranges::find(NAMED_CODES, class_code, &NamedCode::code);
  if (named != NAMED_CODES.end()) return named->name;
  // At most 127 / 32 = 3 here, the last group; code 100 has no entry and becomes 魔剑士.
  return GROUP_NAMES[class_code / 32];
}

}  // namespace ovrid_gui::select

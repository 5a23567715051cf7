/*
 * Turns a class code byte into a display name and a pixel figure. Both lookups group codes by 32,
 * but a name is first sought among exact codes and only then by group, while a figure depends on
 * the group alone. The results refer to fixed tables and literals, so callers may keep them for
 * the whole run.
 */
#include "select/classes.hpp"

#include <algorithm>

namespace ovrid_gui::select {
namespace {

struct NamedCode {
  std::uint8_t code;
  std::string_view name;
};

// The order is free, since the search compares codes for equality.
constexpr std::array<NamedCode, 11> NAMED_CODES{{
    {0, "魔法师"}, {16, "魔导师"}, {30, "神导师"}, {32, "剑士"}, {48, "骑士"}, {62, "神骑士"},
    {64, "弓箭手"}, {78, "神射手"}, {80, "圣射手"}, {96, "魔剑士"}, {120, "剑圣"},
}};

constexpr std::array<std::string_view, 4> GROUP_NAMES{"魔法师", "剑士", "弓箭手", "魔剑士"};

constexpr arts::Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 255}; }

// The outline, skin and eye colours are shared; a, b and c are the group's own.
constexpr arts::Palette palette(arts::Colour a, arts::Colour b, arts::Colour c) {
  return {{rgb(28, 20, 16), a, b, c, rgb(240, 192, 144), rgb(32, 32, 40)}};
}

const std::array<ClassFigure, 5> FIGURES{{
    {{"....oo....", "...obbo...", ".obbbbbbo.", "..oseseo..", "...osso...", "..oaaaao..", "oaoaaaaoao",
      "osoaccaoso", "..oaaaao..", ".oaaaaaao."},
     palette(rgb(60, 100, 208), rgb(30, 44, 108), rgb(232, 200, 72))},
    {{"...occo...", "..oaaaao..", "..oseseo..", "..oassao..", "...oaao...", ".oaaaaaao.", "oaoaaaaoao",
      "osoabbaoso", "..oaooao..", "..ob..bo.."},
     palette(rgb(168, 176, 188), rgb(80, 88, 106), rgb(208, 56, 56))},
    {{"..ob..bo..", "..ob..bo..", ".ocbccbco.", "socsesecos", ".occsscco.", ".ocaaaaco.", "oaoaaaaoao",
      "osoabbaoso", ".oaaaaaao.", "..os..so.."},
     palette(rgb(232, 112, 160), rgb(176, 40, 96), rgb(240, 212, 104))},
    {{"...oooo...", "..obbbbo..", "..occcco..", "..oseseo..", "...osso...", "..obaabo..", "oaoabbaoao",
      "osobaaboso", "..oaooao..", "..ob..bo.."},
     palette(rgb(208, 122, 48), rgb(74, 44, 24), rgb(238, 228, 204))},
    {{"..c.cc.c..", "..occcco..", "..oseseo..", "..osssso..", "...osso...", ".obaaaabo.", "oaobaaboao",
      "osoaccaoso", "..oaooao..", "..ob..bo.."},
     palette(rgb(122, 68, 184), rgb(52, 32, 78), rgb(240, 192, 48))},
}};

}  // namespace

std::string_view class_name(std::uint8_t class_code) {
  // This test must come first: code 128 would give index 4, one past the end of GROUP_NAMES.
  if (class_code >= 128) return "圣导师";
  const auto named = std::ranges::find(NAMED_CODES, class_code, &NamedCode::code);
  if (named != NAMED_CODES.end()) return named->name;
  // A code without a name of its own takes its group's: 50 / 32 is 1, which gives 剑士.
  return GROUP_NAMES[class_code / 32];
}

const ClassFigure& class_figure(std::uint8_t class_code) {
  // Codes 128 to 255 give 4 to 7, all capped to the last figure.
  return FIGURES[std::min<std::size_t>(class_code / 32, FIGURES.size() - 1)];
}

}  // namespace ovrid_gui::select

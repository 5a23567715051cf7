/*
 * Finds the taught skill by item group. A book's index is a direct position in one list, the
 * summoning orb's level is a position in another, and the remaining orbs are searched by index.
 * The returned views point at string literals, so they stay valid for the whole run.
 */
#include "items/skill_books.hpp"

#include <array>
#include <utility>

namespace ovrid_gui::items {
namespace {

constexpr std::uint8_t book_group = 15;
constexpr std::uint8_t orb_group = 12;
constexpr std::uint8_t summoning_orb = 11;

constexpr std::array<std::string_view, 19> books{
    "毒咒", "陨石", "掌心雷", "火球", "火龙", "瞬间移动", "冰封", "龙卷风", "黑龙波", "地狱火",
    "真空波", "极光", "爆炎", "毁灭烈焰", "小挪移", "守护之魂", "毒炎", "暴风雪", "星辰一怒",
};

// Stored as pairs because the indexes have gaps; 11 is absent since the summoning orb is answered
// before this list is searched.
constexpr std::array<std::pair<std::uint8_t, std::string_view>, 12> orbs{{
    {7, "霹雳回旋斩"}, {8, "治疗"}, {9, "防御"}, {10, "攻击"}, {12, "雷霆裂闪"}, {14, "生命之光"},
    {16, "玄月斩"}, {19, "袭风刺"}, {21, "星云火链"}, {22, "星云召唤"}, {23, "致命圣印"}, {24, "圣极光"},
}};

constexpr std::array<std::string_view, 7> summons{
    "召唤 哥布林", "召唤 石巨人", "召唤 暗杀者", "召唤 雪人王", "召唤 暗黑骑士", "召唤 守护兽图卡", "召唤 黄金斗士",
};

}  // namespace

std::optional<std::string_view> skill_taught_by(const ovrid_client::proto::msg::ItemRecord& item) {
  if (item.group == book_group) {
    if (item.index < books.size()) return books[item.index];
    return std::nullopt;
  }
  if (item.group != orb_group) return std::nullopt;
  if (item.index == summoning_orb) {
    if (item.level < summons.size()) return summons[item.level];
    return std::nullopt;
  }
  for (const auto& [index, name] : orbs) {
    if (index == item.index) return name;
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::items

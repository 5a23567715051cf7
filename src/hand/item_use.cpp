/*
 * Decides what a right click on an item leads to, without sending anything itself: the answer is
 * an ItemUse that the caller acts on. Potions are settled first, then the two event tickets, and
 * what remains of groups 12 and 15 is looked up as a skill item and passed through
 * learning_refusal. The question before a sale is a separate decision made from group, index and
 * level alone.
 */
#include "hand/item_use.hpp"

#include <algorithm>
#include <array>

#include "ovrid_client/data/event_tiers.hpp"

namespace ovrid_gui::hand {

namespace {

using ovrid_client::client::OwnCharacter;

constexpr std::uint8_t WING_GROUP = 12;
constexpr std::uint8_t PENDANT_GROUP = 13;
constexpr std::uint8_t JEWEL_GROUP = 14;
constexpr std::uint8_t BOOK_GROUP = 15;
constexpr ItemCode SQUARE_TICKET{14, 19};
constexpr ItemCode CASTLE_TICKET{13, 18};

constexpr std::string_view SQUARE_NAME = "试炼广场";
constexpr std::string_view CASTLE_NAME = "苍岩城堡";

// Mask bit n is the class family n.
constexpr std::array<std::string_view, 5> FAMILY_NAMES{"魔法师", "剑士", "弓箭手", "魔剑士", "圣导师"};

bool is_potion(const ItemRecord& item) { return item.group == JEWEL_GROUP && (item.index <= 6 || item.index == 9); }

// Joins the family names of the set bits, so mask 6 (bits 1 and 2) gives 剑士和弓箭手. Bits above 4 have
// no name and add nothing.
std::string allowed_classes(std::uint8_t mask) {
  std::string names;
  for (std::size_t family = 0; family < FAMILY_NAMES.size(); ++family) {
    if ((mask >> family & 1) == 0) continue;
    if (!names.empty()) names += "和";
    names += FAMILY_NAMES[family];
  }
  return names;
}

ItemUse ticket_use(const ItemRecord& ticket, const OwnCharacter& own, bool castle) {
  namespace data = ovrid_client::data;
  const auto tier = castle ? data::verad_erizad_tier(own.class_byte, own.level)
                           : data::reror_ovorez_tier(own.class_byte, own.level);
  // A ticket with a level of its own decides the tier, whatever the character's level gives. Only
  // a level-0 ticket falls back on the character's tier.
  if (ticket.level != 0) return use::AskEntry{castle, ticket.level};
  if (tier) return use::AskEntry{castle, *tier};
  const std::string_view name = castle ? CASTLE_NAME : SQUARE_NAME;
  return use::TooLow{name, "等级不够，还不能进入" + std::string(name)};
}

}  // namespace

std::optional<std::string> learning_refusal(const items::SkillItem& skill, const OwnCharacter& own) {
  // The top three bits of the class byte are the family and the low five are zero until promotion:
  // 33 is family 1, promoted.
  const unsigned family = own.class_byte / 32;
  if ((skill.class_mask >> family & 1) == 0) {
    return "只有" + allowed_classes(skill.class_mask) + "才能学习";
  }
  if (skill.tag == items::SkillItemTag::TeachesPromoted && (own.class_byte & 0x1F) == 0) return "转职后才能学习";
  if (std::ranges::find(own.learned_skills, skill.skill) != own.learned_skills.end()) return "已经学会这个技能了";
  if (own.energy < skill.energy) return "智力不够：需要 " + std::to_string(skill.energy);
  return std::nullopt;
}

ItemUse right_click_use(const ItemRecord& item, const OwnCharacter& own) {
  if (is_potion(item)) return use::UseIt{};
  if (item.code() == SQUARE_TICKET) return ticket_use(item, own, false);
  if (item.code() == CASTLE_TICKET) return ticket_use(item, own, true);
  if (item.group != BOOK_GROUP && item.group != WING_GROUP) return std::monostate{};
  const items::SkillItem skill = items::skill_name_of_item(item.code(), item.level);
  // Groups 12 and 15 can hold items without a skill, so this has to be settled before the learning
  // checks, which would otherwise produce a refusal line.
  if (skill.tag == items::SkillItemTag::TeachesNothing) return std::monostate{};
  if (auto refusal = learning_refusal(skill, own)) return use::Refused{std::move(*refusal)};
  return use::UseIt{};
}

bool sell_needs_confirmation(const ItemRecord& item) {
  const std::uint8_t i = item.index;
  if (item.group <= 11) return item.level >= 7;
  if (item.group == WING_GROUP) return i != 15;
  if (item.group == PENDANT_GROUP) return true;
  if (item.group == JEWEL_GROUP) {
    // The indexes sold without a question are 0 to 6, 8, 13, 14, 16, 22, 46 and 47.
    return i == 7 || (i >= 9 && i <= 12) || i == 15 || (i >= 17 && i <= 21) || (i >= 23 && i <= 45) || i >= 48;
  }
  return true;
}

}  // namespace ovrid_gui::hand

#pragma once
// The skills that scrolls, orbs and books teach, the mana potion a skill wants first, and the
// name a skill shows while a sceptre with its skill is held.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/skills.hpp"
#include "ovrid_client/world/inventory.hpp"

namespace ovrid_gui::items {

using ovrid_client::proto::msg::ItemCode;

enum class SkillItemTag : std::uint8_t {
  Teaches = 0,
  TeachesPromoted = 1,  // a character whose class code mod 32 is 0 may not learn it
  TeachesNothing = 2,
};

struct SkillItem {
  std::string_view name;
  std::uint16_t energy = 0;  // only the summoning orbs ask for energy here
  std::uint8_t skill = 0;
  std::uint8_t class_mask = 0;  // bit n: class family n may learn it
  SkillItemTag tag = SkillItemTag::TeachesNothing;
  friend bool operator==(const SkillItem&, const SkillItem&) = default;
};

// What the item of this code and level teaches; tag TeachesNothing (and nothing else) for the
// others, among them the summoning orb (12,11) of level 7 or more.
[[nodiscard]] SkillItem skill_name_of_item(ItemCode code, std::uint8_t level);

// Skill 60 reads "冲击波" while a hand holds a sceptre (2,8) to (2,12) with its skill bit.
[[nodiscard]] std::string_view skill_display_name(const ovrid_client::data::SkillInfo& skill,
                                                  const ovrid_client::world::Inventory& inventory);

// The first bag item (slots 12 to 75) of the first kind that the bag holds.
[[nodiscard]] std::optional<std::uint8_t> first_bag_item(const ovrid_client::world::Inventory& inventory,
                                                         std::span<const ItemCode> kinds);

// The bag slot of the W key's first mana potion, the largest kind first.
[[nodiscard]] std::optional<std::uint8_t> mana_potion_slot(const ovrid_client::world::Inventory& inventory);

// The W key's mana potion to drink before the skill, when the character knows the skill, lacks
// its mana now and could hold that much.
[[nodiscard]] std::optional<std::uint8_t> mana_potion_for_skill(bool enabled, std::uint8_t skill,
                                                                const ovrid_client::client::OwnCharacter& own,
                                                                const ovrid_client::world::Inventory& inventory);

}  // namespace ovrid_gui::items

#pragma once
// Whether the own character may use an item, and when not, the one line that says why; the class
// families with their tiers and Chinese class names.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/item_table.hpp"
#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::require {

using ClassTiers = std::array<std::uint8_t, items::CLASS_FAMILIES>;

// One class of a family: its class code and name.
struct ClassTier {
  std::uint8_t code = 0;
  std::string_view name;
};

// A family's class at tiers 1 to 3; tiers the family does not have are none.
struct ClassFamily {
  std::string_view word;  // "dw", "dk", "elf", "mg", "dl"
  std::array<std::optional<ClassTier>, 3> tiers;
};

extern const std::array<ClassFamily, items::CLASS_FAMILIES> CLASS_TIERS;

// 1, 2 or 3: the tier of a listed code; otherwise 2 when code mod 32 is not 0, else 1.
[[nodiscard]] std::uint8_t class_tier(std::uint8_t code);
// A code above 159, or a family whose needed tier is 0, fits nothing.
[[nodiscard]] bool class_fits(const ClassTiers& tiers, std::uint8_t code);
[[nodiscard]] bool meets_requirements(const items::ItemRequirements& needs, const ovrid_client::client::OwnCharacter& own);
// With the requirements of the item where it lies (the pet of (13,5) is read from its place).
[[nodiscard]] bool meets_item_requirements(const ovrid_client::client::ClientState& snapshot, std::uint8_t place_kind,
                                           std::uint8_t slot, const items::ItemRecord& item,
                                           const ovrid_client::client::OwnCharacter& own);

// The classes that may use an item, in family order; empty when every family may at tier 1.
[[nodiscard]] std::vector<std::string> class_names(const ClassTiers& tiers);
// "无法装备：" and the reason; none when the character may use the item.
[[nodiscard]] std::optional<std::string> requirement_text(const items::ItemRequirements& needs,
                                                          const ovrid_client::client::OwnCharacter& own);

}  // namespace ovrid_gui::require

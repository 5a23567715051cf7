#pragma once
// The built-in item table: for each item kind the figures an item's requirements are worked out
// from, the skill it carries and its weapon speed. Built once, on first use, from the embedded
// item data, and read-only afterwards.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>

#include "items/store/item_data.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/world/swing_timing.hpp"

namespace ovrid_gui::items {

using ovrid_client::proto::msg::ItemRecord;

// What a character needs to use one item; class_tiers is indexed by class family (class byte / 32).
struct ItemRequirements {
  std::uint16_t level = 0;
  std::uint16_t strength = 0;
  std::uint16_t agility = 0;
  std::uint16_t energy = 0;
  std::uint16_t command = 0;
  std::array<std::uint8_t, CLASS_FAMILIES> class_tiers{1, 1, 1, 1, 1};
  friend bool operator==(const ItemRequirements&, const ItemRequirements&) = default;
};

// Where an item lies, as the requirement of a pet item asks: 0 the inventory, 2 to 6 boxes whose
// pets are not known, any other kind a place whose pets are kept under place 1.
inline constexpr std::uint8_t PLACE_INVENTORY = 0;

class ItemTable {
 public:
  // A table over decoded entries; tests build their own.
  explicit ItemTable(ItemEntries entries) : entries_(std::move(entries)) {}

  // The table of a stored item data file.
  [[nodiscard]] static std::expected<ItemTable, ItemDataError> decode(std::span<const std::uint8_t> stored);

  // The table of the embedded item data, built on the first call from any thread. Empty when the
  // embedded data is refused; `built_in_error` then says why.
  [[nodiscard]] static const ItemTable& built_in();
  [[nodiscard]] static std::optional<ItemDataError> built_in_error();

  // The built-in table's answers; they never fail: an unknown code has all bases 0 and every class
  // tier 1.
  [[nodiscard]] static ItemRequirements get(const ItemRecord& item, bool pet_known, std::uint8_t pet_level);
  // As `get`, with the pet level of (13,5) taken from the snapshot's pet of that place and slot.
  [[nodiscard]] static ItemRequirements get_for(const ovrid_client::client::ClientState& snapshot,
                                                const ItemRecord& item, std::uint8_t place_kind, std::uint8_t slot);
  // The skill the item kind carries, 0 for an unknown code.
  [[nodiscard]] static std::uint8_t skill_of(ItemCode code);
  // Every item kind whose weapon speed is not 0, with that speed; the client library's swing timing
  // reads it.
  [[nodiscard]] static ovrid_client::world::WeaponSpeeds weapon_speeds();

  [[nodiscard]] const ItemEntry* find(ItemCode code) const;
  [[nodiscard]] ItemRequirements requirements(const ItemRecord& item, bool pet_known, std::uint8_t pet_level) const;
  [[nodiscard]] const ItemEntries& entries() const { return entries_; }

 private:
  ItemEntries entries_;
};

// The requirement formula over one entry (the default entry for an unknown code).
[[nodiscard]] ItemRequirements requirements_of(const ItemEntry& entry, const ItemRecord& item, bool pet_known,
                                               std::uint8_t pet_level);

}  // namespace ovrid_gui::items

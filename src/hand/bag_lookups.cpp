/*
 * Finds a bag item by code and level, with an optional second level to fall back on.
 */
#include "hand/bag_lookups.hpp"

namespace ovrid_gui::hand {

namespace {

std::optional<std::uint8_t> first_at_level(const ovrid_client::world::Inventory& inventory, ItemCode code,
                                           std::uint8_t level) {
  // The map is ordered by slot, so starting at 12 skips the worn equipment and the lowest slot
  // wins.
  for (auto it = inventory.lower_bound(FIRST_BAG_SLOT); it != inventory.end(); ++it) {
    if (it->second.code() == code && it->second.level == level) return it->first;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint8_t> ticket_slot(const ovrid_client::world::Inventory& inventory, ItemCode code,
                                        std::uint8_t level, std::optional<std::uint8_t> other_level) {
  // The whole bag is searched for the first level before the other is tried.
  if (auto slot = first_at_level(inventory, code, level)) return slot;
  return other_level ? first_at_level(inventory, code, *other_level) : std::nullopt;
}

}  // namespace ovrid_gui::hand

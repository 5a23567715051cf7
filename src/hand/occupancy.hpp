#pragma once
// Whether an item of w × h cells fits a container with its top-left cell at a position, given the
// items already there. The server judges every move; this only keeps the client from asking for
// moves that cannot work.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "hand/containers.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/world/inventory.hpp"

namespace ovrid_gui::hand {

struct Occupant {
  std::uint8_t position = 0;
  std::uint8_t width = 1;
  std::uint8_t height = 1;
};

// The taken cells of one container, built afresh for each test.
class OccupancyGrid {
 public:
  // A size of no cells or of more than 8 × 15 is a broken invariant.
  explicit OccupancyGrid(const SlotGrid& grid);

  // Marks the occupant's cells; a part sticking out right or below is clipped, never wrapped, and
  // an occupant whose row lies below the grid is ignored.
  void mark(Occupant occupant);
  [[nodiscard]] bool fits(std::uint8_t position, std::uint8_t width, std::uint8_t height) const;

 private:
  static constexpr std::size_t MAX_CELLS = 8 * 15;
  std::uint8_t columns_;
  std::uint8_t rows_;
  std::array<bool, MAX_CELLS> taken_{};
};

[[nodiscard]] bool fits_at(const SlotGrid& grid, std::span<const Occupant> occupants, std::uint8_t position,
                           std::uint8_t width, std::uint8_t height);

// The test against a container's current items in the snapshot (an absent list is an empty
// container). The held item's own place is left out, so it may move onto cells that overlap it (in
// the own trade offer, where it may only go back to its own position, so that it can). The shop
// and the partner's offer take nothing.
[[nodiscard]] bool can_place(const ovrid_client::client::ClientState& snapshot, ContainerKind kind,
                             const ItemAttrs& attrs, const HeldItem* held, std::uint8_t position, std::uint8_t width,
                             std::uint8_t height);

// The first bag slot (12 + position, left to right, then top to bottom) where the item fits among
// every bag item, the held one included; none in a full bag.
[[nodiscard]] std::optional<std::uint8_t> find_free_bag_slot(const ovrid_client::world::Inventory& inventory,
                                                             std::uint8_t width, std::uint8_t height,
                                                             const ItemAttrs& attrs);

}  // namespace ovrid_gui::hand

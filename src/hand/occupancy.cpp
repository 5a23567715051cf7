/*
 * Answers whether a block of cells is free in a container by marking its items on an OccupancyGrid
 * and then testing the block. can_place fills the grid from the snapshot, find_free_bag_slot from
 * an inventory, and fits_at from a plain list of occupants. A grid is built anew for each question
 * and marks are never taken back, so a held item must be left out while marking. Marking cuts an
 * item at the grid's edge, whereas testing refuses a block that crosses it.
 */
#include "hand/occupancy.hpp"

#include <algorithm>
#include <cstdlib>

namespace ovrid_gui::hand {

namespace {

using ovrid_client::client::ClientState;

// Marking, testing and cells_of all go through this, so an item of size 0 still takes up its own
// cell.
std::uint8_t at_least_one(std::uint8_t cells) { return std::max<std::uint8_t>(cells, 1); }

// A null pointer means nothing is left out. Source and slot must both match, since the same slot
// number occurs in several containers.
bool is_held_source(const HeldItem* held, ContainerKind kind, std::uint8_t slot) {
  return held != nullptr && held->source == kind && held->slot == slot;
}

void mark_item(OccupancyGrid& grid, const ItemAttrs& attrs, ContainerKind kind, std::uint8_t slot,
               const ItemRecord& item) {
  const ItemSize size = cells_of(attrs, item.code());
  grid.mark({position_of(kind, slot), size.width, size.height});
}

void mark_list(OccupancyGrid& grid, const ItemAttrs& attrs, ContainerKind kind, const HeldItem* held,
               const std::vector<ItemRecord>* list) {
  // A container absent from the snapshot is passed as null and counts as empty.
  if (list == nullptr) return;
  for (const ItemRecord& item : *list) {
    if (!is_held_source(held, kind, item.slot)) mark_item(grid, attrs, kind, item.slot, item);
  }
}

void mark_container(OccupancyGrid& grid, const ClientState& snapshot, ContainerKind kind, const ItemAttrs& attrs,
                    const HeldItem* held) {
  switch (kind) {
    case ContainerKind::Inventory:
      // The inventory is ordered by slot, so starting at the first bag slot passes over the
      // equipment, which covers no bag cells.
      for (auto it = snapshot.inventory.lower_bound(FIRST_BAG_SLOT); it != snapshot.inventory.end(); ++it) {
        if (!is_held_source(held, kind, it->first)) mark_item(grid, attrs, kind, it->first, it->second);
      }
      return;
    case ContainerKind::Warehouse:
      mark_list(grid, attrs, kind, held, snapshot.warehouse ? &snapshot.warehouse->items : nullptr);
      return;
    case ContainerKind::MixBox:
      mark_list(grid, attrs, kind, held, snapshot.chaos_box ? &*snapshot.chaos_box : nullptr);
      return;
    case ContainerKind::TrainerBox:
      mark_list(grid, attrs, kind, held, snapshot.trainer_box ? &*snapshot.trainer_box : nullptr);
      return;
    case ContainerKind::OwnTrade:
      if (!snapshot.trade) return;
      for (const auto& [slot, item] : snapshot.trade->our_offer) {
        if (!is_held_source(held, kind, slot)) mark_item(grid, attrs, kind, slot, item);
      }
      return;
    case ContainerKind::Shop:
    case ContainerKind::PartnerTrade:
      return;
  }
}

}  // namespace

OccupancyGrid::OccupancyGrid(const SlotGrid& grid) : columns_(grid.columns), rows_(grid.rows) {
  // Every grid is one of the fixed container grids.
  if (columns_ == 0 || rows_ == 0 || std::size_t{columns_} * rows_ > MAX_CELLS) std::abort();
}

ItemSize cells_of(const ItemAttrs& attrs, ItemCode code) {
  const ItemSize size = attrs.size(code);
  return {at_least_one(size.width), at_least_one(size.height)};
}

void OccupancyGrid::mark(Occupant occupant) {
  const unsigned column = occupant.position % columns_;
  const unsigned row = occupant.position / columns_;
  // An item whose row lies below the grid marks nothing.
  if (row >= rows_) return;
  // Without the cut, a 2-wide item in the last column would spill into the first cell of the next
  // row, as the cells are stored row after row.
  const unsigned right = std::min<unsigned>(column + at_least_one(occupant.width), columns_);
  const unsigned bottom = std::min<unsigned>(row + at_least_one(occupant.height), rows_);
  for (unsigned r = row; r < bottom; ++r) {
    for (unsigned c = column; c < right; ++c) taken_[r * columns_ + c] = true;
  }
}

bool OccupancyGrid::fits(std::uint8_t position, std::uint8_t width, std::uint8_t height) const {
  const unsigned column = position % columns_;
  const unsigned row = position / columns_;
  const unsigned w = at_least_one(width);
  const unsigned h = at_least_one(height);
  // Must run before the loops, which would otherwise read cells of the next row or past the last
  // one. With 8 columns, position 7 and width 2 give 7 + 2 = 9 and are refused.
  if (column + w > columns_ || row + h > rows_) return false;
  for (unsigned r = row; r < row + h; ++r) {
    for (unsigned c = column; c < column + w; ++c) {
      if (taken_[r * columns_ + c]) return false;
    }
  }
  return true;
}

bool fits_at(const SlotGrid& grid, std::span<const Occupant> occupants, std::uint8_t position, std::uint8_t width,
             std::uint8_t height) {
  OccupancyGrid cells(grid);
  for (const Occupant& occupant : occupants) cells.mark(occupant);
  return cells.fits(position, width, height);
}

bool can_place(const ClientState& snapshot, ContainerKind kind, const ItemAttrs& attrs, const HeldItem* held,
               std::uint8_t position, std::uint8_t width, std::uint8_t height) {
  // The shop and the partner's offer never take a drop. mark_container marks nothing for them, so
  // without this their grids would look empty.
  if (kind == ContainerKind::Shop || kind == ContainerKind::PartnerTrade) return false;
  OccupancyGrid grid(grid_of(kind));
  mark_container(grid, snapshot, kind, attrs, held);
  return grid.fits(position, width, height);
}

// No held item is left out here: whatever the inventory still lists keeps its cells.
std::optional<std::uint8_t> find_free_bag_slot(const ovrid_client::world::Inventory& inventory, std::uint8_t width,
                                               std::uint8_t height, const ItemAttrs& attrs) {
  const SlotGrid& bag = grid_of(ContainerKind::Inventory);
  OccupancyGrid grid(bag);
  for (auto it = inventory.lower_bound(FIRST_BAG_SLOT); it != inventory.end(); ++it) {
    mark_item(grid, attrs, ContainerKind::Inventory, it->first, it->second);
  }
  const unsigned cells = unsigned{bag.columns} * bag.rows;
  // Searches row by row from the top left, so the first match is the topmost and then leftmost
  // place. In an empty bag that is position 0, returned as slot 12. Places too near the right or
  // bottom edge are refused by fits.
  for (unsigned position = 0; position < cells; ++position) {
    if (grid.fits(static_cast<std::uint8_t>(position), width, height)) {
      return static_cast<std::uint8_t>(position + FIRST_BAG_SLOT);
    }
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::hand

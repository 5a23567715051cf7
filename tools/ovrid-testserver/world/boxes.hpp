#pragma once
// The containers an item move names by its box kind, and what becomes of a mixing box's items when
// its window opens and closes.

#include <cstdint>
#include <optional>

#include "world/world.hpp"

namespace ovrid_testserver {

// A container of the world: the inventory or one of the grids.
class Holder {
 public:
  explicit Holder(Inventory& inventory) : inventory_(&inventory) {}
  explicit Holder(Grid& grid) : grid_(&grid) {}

  [[nodiscard]] const ItemSpec* at(std::uint8_t slot) const;
  [[nodiscard]] bool fits(std::uint8_t slot, const ItemSpec& item, std::optional<std::uint8_t> moving = {}) const;
  bool put(std::uint8_t slot, const ItemSpec& item);
  std::optional<ItemSpec> take(std::uint8_t slot);
  [[nodiscard]] bool same(const Holder& other) const { return inventory_ == other.inventory_ && grid_ == other.grid_; }

 private:
  Inventory* inventory_ = nullptr;
  Grid* grid_ = nullptr;
};

// The container of box kind 0 inventory, 1 our trade offer, 2 warehouse, 3 chaos machine,
// 5 trainer, 6 + n harmony NPC n; none when its window or trade is not open.
[[nodiscard]] std::optional<Holder> holder_of(World& world, std::uint8_t box_kind);

// The opened window's answer, followed by the items its box still holds from before.
[[nodiscard]] Frames with_box_left(World& world, Frames opened);
// The box's items back into the bag, where they fit; what does not fit waits in the box.
[[nodiscard]] Frames box_back_to_bag(World& world, Grid& box);

}  // namespace ovrid_testserver

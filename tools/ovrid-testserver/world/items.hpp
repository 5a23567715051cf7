#pragma once
// The world's items: the kinds it knows (their cell size, full durability and price) and the
// grids that hold them: the bag, the warehouse, the trade box and the mixing boxes, each a grid of
// cells where an item takes its width and height from the cell of its slot. The client checks a
// move before it sends it; the grids check it again, as a server must.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "items_messages.hpp"

namespace ovrid_testserver {

using ovrid_client::test::script::ItemSpec;
using ovrid_client::test::script::SlotItem;

struct ItemKind {
  std::uint8_t group = 0;
  std::uint8_t index = 0;
  std::uint8_t width = 1;
  std::uint8_t height = 1;
  std::uint8_t durability = 1;  // full; a potion's is its stack
  std::uint32_t price = 0;       // what the shop asks; it pays a third back
};

// The kinds the world hands out, with the sizes the client's item table gives them; an unknown
// kind takes one cell and is worth nothing.
[[nodiscard]] const std::vector<ItemKind>& item_kinds();
[[nodiscard]] ItemKind kind_of(const ItemSpec& item);

// A grid of cells numbered row by row from `first_slot`.
class Grid {
 public:
  Grid(std::uint8_t columns, std::uint8_t rows, std::uint8_t first_slot = 0)
      : columns_(columns), rows_(rows), first_(first_slot) {}

  [[nodiscard]] bool holds(std::uint8_t slot) const { return items_.contains(slot); }
  [[nodiscard]] const ItemSpec* at(std::uint8_t slot) const;
  // Whether the item fits with its top left corner in `slot`, leaving out the item in `moving`.
  [[nodiscard]] bool fits(std::uint8_t slot, const ItemSpec& item, std::optional<std::uint8_t> moving = {}) const;
  // The first slot, row by row, where the item fits.
  [[nodiscard]] std::optional<std::uint8_t> free_slot(const ItemSpec& item) const;
  bool put(std::uint8_t slot, const ItemSpec& item);
  std::optional<ItemSpec> take(std::uint8_t slot);
  void clear() { items_.clear(); }
  [[nodiscard]] bool empty() const { return items_.empty(); }
  [[nodiscard]] std::vector<SlotItem> list() const;
  [[nodiscard]] const std::map<std::uint8_t, ItemSpec>& items() const { return items_; }

 private:
  std::uint8_t columns_, rows_, first_;
  std::map<std::uint8_t, ItemSpec> items_;
};

// The worn equipment in slots 0 to 11 and the bag's 8 x 8 cells from slot 12.
class Inventory {
 public:
  static constexpr std::uint8_t EQUIPMENT_SLOTS = 12;

  [[nodiscard]] const ItemSpec* at(std::uint8_t slot) const;
  [[nodiscard]] bool fits(std::uint8_t slot, const ItemSpec& item, std::optional<std::uint8_t> moving = {}) const;
  // A free bag slot.
  [[nodiscard]] std::optional<std::uint8_t> free_slot(const ItemSpec& item) const { return bag_.free_slot(item); }
  bool put(std::uint8_t slot, const ItemSpec& item);
  std::optional<ItemSpec> take(std::uint8_t slot);
  // Into the bag's first free slot; none when it is full.
  std::optional<std::uint8_t> stow(const ItemSpec& item);
  void replace(std::uint8_t slot, const ItemSpec& item);
  [[nodiscard]] std::vector<SlotItem> list() const;

 private:
  std::map<std::uint8_t, ItemSpec> worn_;
  Grid bag_{8, 8, EQUIPMENT_SLOTS};
};

}  // namespace ovrid_testserver

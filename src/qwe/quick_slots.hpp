#pragma once
// The three quick keys stand for stacks of consumables in the bag, found again every frame, so a
// key keeps working while potions are used up, moved or bought.

#include <array>
#include <cstdint>
#include <optional>

#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/world/inventory.hpp"
#include "paint/geometry.hpp"

namespace ovrid_gui::qwe {

using ovrid_client::proto::msg::ItemRecord;
using ovrid_client::world::Inventory;

// Group, index and level byte.
struct ItemKey {
  std::uint8_t group = 0;
  std::uint8_t index = 0;
  std::uint8_t level = 0;
  friend bool operator==(const ItemKey&, const ItemKey&) = default;
};

struct QweSlot {
  bool assigned = false;
  ItemKey key;
  friend bool operator==(const QweSlot&, const QweSlot&) = default;
};
using QweSlots = std::array<QweSlot, 3>;  // Q, W, E

struct QuickItem {
  std::uint8_t slot = 0;     // the first matching bag slot
  std::uint32_t count = 0;   // all matching stacks
  ItemRecord item;
  friend bool operator==(const QuickItem&, const QuickItem&) = default;
};

// Every stack's durability byte, 0 counting as 1.
[[nodiscard]] std::uint32_t count_items(const Inventory& inventory, const ItemKey& key);
[[nodiscard]] std::optional<QuickItem> find_item(const Inventory& inventory, const ItemKey& key);
// `slot` 0 (Q) to 2 (E); an assigned kind has no fall-back to the defaults.
[[nodiscard]] std::optional<QuickItem> resolve_slot(const QweSlots& slots, std::size_t slot, const Inventory& inventory);
// W's potion by its default kinds, as the hunt finds it.
[[nodiscard]] std::optional<QuickItem> default_w_item(const Inventory& inventory);
[[nodiscard]] std::array<std::optional<QuickItem>, 3> resolve_all(const QweSlots& slots, const Inventory& inventory);

// Three 28-point squares 14 points apart, 12 points in from the right and bottom of `screen`.
[[nodiscard]] std::array<paint::Rect, 3> slot_rects(const paint::Rect& screen);

}  // namespace ovrid_gui::qwe

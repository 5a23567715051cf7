#pragma once
// Where the held item would land under the pointer, and whether it may: a window's grid cell or
// an equipment slot; and, for a jewel over a bag item, whether the jewel may be used on it.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "hand/containers.hpp"
#include "hand/drop_rules.hpp"
#include "hand/item_layout.hpp"
#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::hand {

struct WindowArea {
  bool present = false;
  Rect rect;
};

// What the windows of this frame wrote: where each area lies and where the pointer is.
struct DropLayout {
  WindowArea inventory;
  WindowArea npc_box;
  std::uint8_t npc_box_kind = GOBLIN_BOX;  // the harmony NPC kind of the box
  WindowArea trainer;
  WindowArea trade;
  WindowArea warehouse;
  WindowArea quick_bar;
  std::array<Rect, 3> quick_slots{};  // Q, W and E
  std::optional<Point> pointer;
};

enum class Fit : std::uint8_t { No = 0, Yes = 1, NoTarget = 2 };

struct JewelTarget {
  PlacedItem item;
  std::optional<std::string_view> refusal;  // none: the jewel may be used
  friend bool operator==(const JewelTarget&, const JewelTarget&) = default;
};

struct QuickSlotMark {
  std::uint8_t slot = 0;  // 0 Q, 1 W, 2 E
  bool ok = false;        // only potions go on the quick bar
  friend bool operator==(const QuickSlotMark&, const QuickSlotMark&) = default;
};

struct DropTarget {
  Fit fit = Fit::NoTarget;
  ContainerKind kind = ContainerKind::Inventory;
  std::uint8_t slot = 0;  // in the inventory: the equipment slot, or 12 + the bag position
  Rect highlight;         // the cells or the slot the item would cover
  std::optional<QuickSlotMark> quick_slot;
  std::optional<JewelTarget> jewel;
  friend bool operator==(const DropTarget&, const DropTarget&) = default;
};

// `under_pointer` is the laid-out item the pointer is over, of any window, if any. The first area
// holding the pointer decides, in the order inventory, NPC box, trainer, trade, warehouse.
[[nodiscard]] DropTarget drop_target(const DropLayout& layout, const ovrid_client::client::ClientState& snapshot,
                                     const HeldItem& held, const ItemAttrs& attrs, const PlacedItem* under_pointer);

// Potions of (14,0) to (14,6) and (14,9) may lie on the quick bar.
[[nodiscard]] bool is_quick_slot_item(const ItemRecord& item);

}  // namespace ovrid_gui::hand

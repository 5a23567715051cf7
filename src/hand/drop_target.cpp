/*
 * Turns the pointer position and the held item into one DropTarget, computed afresh from its
 * arguments on each call. The first present window under the pointer decides. In the inventory the
 * equipment slots are tried before the bag grid, while the other windows have only their grid.
 * Outside all five windows the quick bar is looked at instead and the fit stays NoTarget. The
 * jewel result is independent of the fit, so a target may say No for the cells and still carry a
 * jewel target.
 */
#include "hand/drop_target.hpp"

#include <cmath>

#include "hand/equipment.hpp"
#include "hand/jewels.hpp"
#include "hand/occupancy.hpp"
#include "require/require.hpp"

namespace ovrid_gui::hand {

namespace {

using ovrid_client::client::ClientState;

// Refers into the DropLayout rather than copying it, so an Area must not outlive the drop_target
// call that builds it.
struct Area {
  const WindowArea& window;
  ContainerKind kind;
};

Point top_left(const Rect& rect) { return {rect.left, rect.top}; }

// Starts from Fit::No, so each early return is a refusal that still carries the slot and its
// highlight. The kind stays at its default, Inventory.
DropTarget equipment_target(const ClientState& snapshot, const HeldItem& held, const EquipmentHit& hit) {
  DropTarget target;
  target.fit = Fit::No;
  target.slot = hit.slot;
  target.highlight = hit.rect;
  // Has to come before the occupancy test below: while the snapshot still lists the held item in
  // its own slot, that test would refuse to put it back.
  if (held.source == ContainerKind::Inventory && held.slot == hit.slot) {
    target.fit = Fit::Yes;
    return target;
  }
  if (held.source == ContainerKind::OwnTrade || !equip_slot_accepts(held.item.group, held.item.index, hit.slot) ||
      snapshot.inventory.contains(hit.slot)) {
    return target;
  }
  // Requirements are tested only once the own character is known. Before that, a free slot of the
  // right kind is enough.
  if (snapshot.own_character &&
      !require::meets_item_requirements(snapshot, static_cast<std::uint8_t>(held.source), held.slot, held.item,
                                        *snapshot.own_character)) {
    return target;
  }
  target.fit = Fit::Yes;
  return target;
}

// Asks only for the container's own rule on the item. Whether the cells are free is left to
// can_place, and both must agree for a fit.
bool accepted(ContainerKind kind, std::uint8_t npc_box_kind, const HeldItem& held, std::uint8_t position) {
  switch (kind) {
    case ContainerKind::MixBox:
    case ContainerKind::TrainerBox: return box_rule(kind, npc_box_kind, held.item).accepts;
    case ContainerKind::OwnTrade: return trade_accepts(held, position);
    default: return true;
  }
}

DropTarget grid_target(const DropLayout& layout, const ClientState& snapshot, const HeldItem& held,
                       const ItemAttrs& attrs, const Area& area, Point pointer) {
  const SlotGrid& grid = grid_of(area.kind);
  const Point origin = top_left(area.window.rect) + grid.origin;
  const float width = held.size.width;
  const float height = held.size.height;
  // The item hangs centred on the pointer, so half its size is taken off to find its top-left
  // corner, which snaps to the nearest cell. A 2-wide item with the pointer 100 points right of
  // the origin gives (100 - 28) / 28 = 2.57, so column 3.
  const long column = std::lround((pointer.x - width * CELL / 2 - origin.x) / CELL);
  const long row = std::lround((pointer.y - height * CELL / 2 - origin.y) / CELL);
  // Rounding can give negative cells, so this must run before the cast to uint8_t. An item that
  // would stick out of the grid yields NoTarget without a highlight, not No.
  if (column < 0 || row < 0 || column + held.size.width > grid.columns || row + held.size.height > grid.rows) return {};
  const auto position = static_cast<std::uint8_t>(row * grid.columns + column);
  const Point corner{origin.x + CELL * static_cast<float>(column), origin.y + CELL * static_cast<float>(row)};
  DropTarget target;
  target.fit = Fit::No;
  target.kind = area.kind;
  // Bag cells are numbered after the equipment slots, so position 5 becomes slot 17. The tests
  // below take the bare position, not this slot.
  target.slot = area.kind == ContainerKind::Inventory ? static_cast<std::uint8_t>(FIRST_BAG_SLOT + position) : position;
  target.highlight = {corner.x, corner.y, corner.x + CELL * width, corner.y + CELL * height};
  // Passing the held item lets can_place ignore the cells it came from, so it can be shifted to a
  // place that overlaps its old one.
  if (accepted(area.kind, layout.npc_box_kind, held, position) &&
      can_place(snapshot, area.kind, attrs, &held, position, held.size.width, held.size.height)) {
    target.fit = Fit::Yes;
  }
  return target;
}

std::optional<QuickSlotMark> quick_slot_mark(const DropLayout& layout, const HeldItem& held, Point pointer) {
  const bool over_bar = layout.quick_bar.present && layout.quick_bar.rect.contains(pointer);
  if (held.source != ContainerKind::Inventory || !over_bar) {
    return std::nullopt;
  }
  for (std::uint8_t slot = 0; slot < layout.quick_slots.size(); ++slot) {
    if (layout.quick_slots[slot].contains(pointer)) return QuickSlotMark{slot, is_quick_slot_item(held.item)};
  }
  return std::nullopt;
}

// An empty result means there is no jewel use to consider. A jewel that may not be used still
// gives a JewelTarget, with the refusal filled in.
std::optional<JewelTarget> jewel_target(const HeldItem& held, const PlacedItem* under_pointer) {
  if (held.source != ContainerKind::Inventory || !is_usable_jewel(held.item) || under_pointer == nullptr) {
    return std::nullopt;
  }
  if (under_pointer->container != static_cast<std::uint8_t>(ContainerKind::Inventory) ||
      under_pointer->slot == held.slot) {
    return std::nullopt;
  }
  return JewelTarget{*under_pointer, jewel_refusal(held.item, under_pointer->item, under_pointer->slot)};
}

}  // namespace

// is_potion in item_use.cpp makes the same test for right clicks, so a change to one leaves the
// other behind.
bool is_quick_slot_item(const ItemRecord& item) { return item.group == 14 && (item.index <= 6 || item.index == 9); }

DropTarget drop_target(const DropLayout& layout, const ClientState& snapshot, const HeldItem& held,
                       const ItemAttrs& attrs, const PlacedItem* under_pointer) {
  if (!layout.pointer) return {};
  const Point pointer = *layout.pointer;
  const Area areas[] = {{layout.inventory, ContainerKind::Inventory},
                        {layout.npc_box, ContainerKind::MixBox},
                        {layout.trainer, ContainerKind::TrainerBox},
                        {layout.trade, ContainerKind::OwnTrade},
                        {layout.warehouse, ContainerKind::Warehouse}};
  DropTarget target;
  const Area* over = nullptr;
  for (const Area& area : areas) {
    if (area.window.present && area.window.rect.contains(pointer)) {
      over = &area;
      break;
    }
  }
  if (over == nullptr) {
    target.quick_slot = quick_slot_mark(layout, held, pointer);
  } else {
    // With no own character the class byte 0 is used, which belongs to a family with a helm, so
    // the helm slot can be hit.
    const ovrid_client::ClassByte class_byte = snapshot.own_character ? snapshot.own_character->class_byte : 0;
    const auto slot = over->kind == ContainerKind::Inventory
                          ? equipment_slot_at(top_left(over->window.rect), class_byte, pointer)
                          : std::nullopt;
    target = slot ? equipment_target(snapshot, held, *slot)
                  : grid_target(layout, snapshot, held, attrs, *over, pointer);
  }
  // Set last because the assignment above replaces the whole target and would wipe a jewel stored
  // earlier.
  target.jewel = jewel_target(held, under_pointer);
  return target;
}

}  // namespace ovrid_gui::hand

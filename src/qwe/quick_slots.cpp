/*
 * Turns the quick keys into actual stacks by searching the inventory from slot 12 upwards. An
 * assigned key goes straight to find_item; an unassigned Q or W goes through by_defaults, which
 * settles on a kind and hands its full key to the same find_item. Nothing is kept between calls,
 * so a result describes only the inventory passed in.
 */
#include "qwe/quick_slots.hpp"

#include <cstdlib>
#include <span>

namespace ovrid_gui::qwe {
namespace {

constexpr std::uint8_t FIRST_BAG_SLOT = 12;
constexpr std::uint8_t POTION_GROUP = 14;

struct Kind {
  std::uint8_t group = 0;
  std::uint8_t index = 0;
};
// The order is the preference: index 2 is tried only when the bag holds no index 3.
constexpr std::array<Kind, 4> Q_DEFAULTS{{{POTION_GROUP, 3}, {POTION_GROUP, 2}, {POTION_GROUP, 1}, {POTION_GROUP, 0}}};
constexpr std::array<Kind, 3> W_DEFAULTS{{{POTION_GROUP, 6}, {POTION_GROUP, 5}, {POTION_GROUP, 4}}};

ItemKey key_of(const ItemRecord& item) { return {item.group, item.index, item.level}; }

template <class Match>
const ItemRecord* first_in_bag(const Inventory& inventory, Match match) {
  for (auto it = inventory.lower_bound(FIRST_BAG_SLOT); it != inventory.end(); ++it) {
    if (match(it->second)) return &it->second;
  }
  return nullptr;
}

std::optional<QuickItem> by_defaults(const Inventory& inventory, std::span<const Kind> kinds) {
  for (const Kind& kind : kinds) {
    const ItemRecord* item =
        first_in_bag(inventory, [&](const ItemRecord& r) { return r.group == kind.group && r.index == kind.index; });
    // The defaults match any level, but the key taken from the found record includes its level, so
    // stacks of the same potion at another level are not counted.
    if (item != nullptr) return find_item(inventory, key_of(*item));
  }
  return std::nullopt;
}

}  // namespace

std::uint32_t count_items(const Inventory& inventory, const ItemKey& key) {
  std::uint32_t count = 0;
  for (auto it = inventory.lower_bound(FIRST_BAG_SLOT); it != inventory.end(); ++it) {
    // Durabilities 3, 0 and 5 add up to 3 + 1 + 5 = 9.
    if (key_of(it->second) == key) count += it->second.durability == 0 ? 1U : it->second.durability;
  }
  return count;
}

std::optional<QuickItem> find_item(const Inventory& inventory, const ItemKey& key) {
  const ItemRecord* item = first_in_bag(inventory, [&](const ItemRecord& r) { return key_of(r) == key; });
  if (item == nullptr) return std::nullopt;
  // The search gives only the record, so its slot is recovered by address. Comparing keys instead
  // could stop at an equal item below slot 12.
  for (const auto& [slot, record] : inventory) {
    if (&record == item) return QuickItem{slot, count_items(inventory, key), *item};
  }
  return std::nullopt;
}

std::optional<QuickItem> resolve_slot(const QweSlots& slots, std::size_t slot, const Inventory& inventory) {
  if (slot > 2) std::abort();  // a broken invariant: the crash hook reports it
  if (slots[slot].assigned) return find_item(inventory, slots[slot].key);
  if (slot == 0) return by_defaults(inventory, Q_DEFAULTS);
  if (slot == 1) return by_defaults(inventory, W_DEFAULTS);
  // E has no default kinds and stays empty until assigned.
  return std::nullopt;
}

std::optional<QuickItem> default_w_item(const Inventory& inventory) { return by_defaults(inventory, W_DEFAULTS); }

std::array<std::optional<QuickItem>, 3> resolve_all(const QweSlots& slots, const Inventory& inventory) {
  return {resolve_slot(slots, 0, inventory), resolve_slot(slots, 1, inventory), resolve_slot(slots, 2, inventory)};
}

std::array<paint::Rect, 3> slot_rects(const paint::Rect& screen) {
  const float r = screen.right;
  const float b = screen.bottom;
  // With right 800 and bottom 600, the squares span 676 to 704, 718 to 746 and 760 to 788, all
  // from 560 down to 588.
  return {paint::Rect{r - 124, b - 40, r - 96, b - 12}, paint::Rect{r - 82, b - 40, r - 54, b - 12},
          paint::Rect{r - 40, b - 40, r - 12, b - 12}};
}

}  // namespace ovrid_gui::qwe

/*
 * Keeps the table of item kinds and the slot rules of the boxes that store items. A Grid stores an
 * item once, under the slot of its top left cell, and works out the other covered cells from the
 * table whenever it tests a place. Inventory splits the slot numbers between the worn equipment
 * and the bag, so callers use one numbering for both. Putting an item down tests the place again,
 * so a move within a box must take the item out first.
 */
#include "world/items.hpp"

#include <algorithm>

namespace ovrid_testserver {
namespace {

// Group, index, width, height, full durability, price.
const std::vector<ItemKind> KINDS{
    {0, 1, 1, 2, 22, 2'000},          // 短剑
    {0, 5, 1, 3, 30, 60'000},         // 极光刃
    {2, 6, 2, 3, 60, 900'000},        // 龙斧, what the goblin makes of a weapon
    {7, 2, 2, 2, 20, 1'500},          // 皮革头盔
    {8, 2, 2, 3, 24, 2'400},          // 皮革铠甲
    {12, 1, 3, 2, 200, 3'000'000},    // 天使之翼
    {12, 4, 3, 2, 220, 8'000'000},    // 灵魂之翼
    {12, 15, 1, 1, 1, 810'000},       // 混沌宝石
    {13, 4, 1, 2, 255, 4'000'000},    // 暮色战马之角
    {13, 5, 1, 1, 255, 2'500'000},    // 伯劳之爪
    {13, 18, 1, 2, 1, 150'000},       // 透明披风
    {13, 31, 1, 1, 1, 300'000},       // 战马之魂
    {14, 1, 1, 1, 3, 30},             // 小瓶治疗药水
    {14, 3, 1, 1, 3, 150},            // 大瓶治疗药水
    {14, 4, 1, 1, 3, 30},             // 小瓶魔力药水
    {14, 10, 1, 2, 1, 750},           // 回城卷轴
    {14, 13, 1, 1, 1, 900'000},       // 祝福宝石
    {14, 14, 1, 1, 1, 630'000},       // 灵魂宝石
    {14, 16, 1, 1, 1, 1'200'000},     // 生命宝石
    {14, 19, 1, 2, 1, 90'000},        // 试炼广场通行证
    {14, 22, 1, 1, 1, 2'000'000},     // 创造宝石
    {14, 41, 1, 1, 1, 60'000},        // 原石
    {14, 42, 1, 1, 1, 180'000},       // 和谐宝石
    {14, 43, 1, 1, 1, 40'000},        // 初级精炼石
    {14, 44, 1, 1, 1, 120'000},       // 高级精炼石
};

}  // namespace

const std::vector<ItemKind>& item_kinds() { return KINDS; }

// A kind missing from the table also gets a full durability of 1, the default of ItemKind.
ItemKind kind_of(const ItemSpec& item) {
  const auto found = std::ranges::find_if(KINDS, [&](const ItemKind& k) { return k.group == item.group && k.index == item.index; });
  return found != KINDS.end() ? *found : ItemKind{item.group, item.index};
}

// Answers only for the slot an item is stored under: a 2 x 3 item in slot 0 also covers slot 1,
// yet slot 1 gives null. The pointer leads into the grid and ends with the item's removal.
const ItemSpec* Grid::at(std::uint8_t slot) const {
  const auto found = items_.find(slot);
  return found == items_.end() ? nullptr : &found->second;
}

bool Grid::fits(std::uint8_t slot, const ItemSpec& item, std::optional<std::uint8_t> moving) const {
  // A slot before the grid would make the cell negative.
  if (slot < first_) return false;
  const int cell = slot - first_;
  // In the bag, with 8 columns from slot 12, slot 21 is cell 9 and so column 1, row 1.
  const int column = cell % columns_, row = cell / columns_;
  const ItemKind kind = kind_of(item);
  // This also refuses slots past the end: cell 64 of the bag is row 8, and even one row more
  // exceeds 8.
  if (column + kind.width > columns_ || row + kind.height > rows_) return false;
  for (const auto& [other_slot, other] : items_) {
    // With no moving item the optional is empty and equals no slot, so nothing is skipped.
    if (moving == other_slot) continue;
    const int other_cell = other_slot - first_;
    const int other_column = other_cell % columns_, other_row = other_cell / columns_;
    const ItemKind other_kind = kind_of(other);
    // Two rectangles are apart when one ends before or where the other starts, across or down. An
    // item 2 wide in column 0 leaves column 2 free, as 0 + 2 <= 2.
    const bool apart = column + kind.width <= other_column || other_column + other_kind.width <= column ||
                       row + kind.height <= other_row || other_row + other_kind.height <= row;
    if (!apart) return false;
  }
  return true;
}

std::optional<std::uint8_t> Grid::free_slot(const ItemSpec& item) const {
  for (int cell = 0; cell < columns_ * rows_; ++cell) {
    const auto slot = static_cast<std::uint8_t>(first_ + cell);
    if (fits(slot, item)) return slot;
  }
  return std::nullopt;
}

// An item already in the way makes this fail and leaves the grid unchanged.
bool Grid::put(std::uint8_t slot, const ItemSpec& item) {
  if (!fits(slot, item)) return false;
  items_[slot] = item;
  return true;
}

std::optional<ItemSpec> Grid::take(std::uint8_t slot) {
  const auto found = items_.find(slot);
  if (found == items_.end()) return std::nullopt;
  ItemSpec item = found->second;
  items_.erase(found);
  return item;
}

// The map keeps its keys sorted, so the items come in slot order.
std::vector<SlotItem> Grid::list() const {
  std::vector<SlotItem> list;
  for (const auto& [slot, item] : items_) list.push_back({slot, item});
  return list;
}

// The bag's grid starts at slot 12 itself, so the number is passed on unchanged.
const ItemSpec* Inventory::at(std::uint8_t slot) const {
  if (slot >= EQUIPMENT_SLOTS) return bag_.at(slot);
  const auto found = worn_.find(slot);
  return found == worn_.end() ? nullptr : &found->second;
}

// A worn slot holds one item whatever its cell size, so it only has to be empty or hold the item
// being moved.
bool Inventory::fits(std::uint8_t slot, const ItemSpec& item, std::optional<std::uint8_t> moving) const {
  if (slot >= EQUIPMENT_SLOTS) return bag_.fits(slot, item, moving);
  return !worn_.contains(slot) || moving == slot;
}

// emplace doesn't overwrite, so a taken slot keeps its item and the answer is false.
bool Inventory::put(std::uint8_t slot, const ItemSpec& item) {
  if (slot >= EQUIPMENT_SLOTS) return bag_.put(slot, item);
  return worn_.emplace(slot, item).second;
}

std::optional<ItemSpec> Inventory::take(std::uint8_t slot) {
  if (slot >= EQUIPMENT_SLOTS) return bag_.take(slot);
  const auto found = worn_.find(slot);
  if (found == worn_.end()) return std::nullopt;
  ItemSpec item = found->second;
  worn_.erase(found);
  return item;
}

// Equipment slots are not tried, even when they are empty.
std::optional<std::uint8_t> Inventory::stow(const ItemSpec& item) {
  const auto slot = bag_.free_slot(item);
  if (slot) bag_.put(*slot, item);
  return slot;
}

// The old item goes first, since put refuses a taken slot. The results are dropped, so the new
// item must fit where the old one lay, as a changed copy of the same kind does.
void Inventory::replace(std::uint8_t slot, const ItemSpec& item) {
  (void)take(slot);
  (void)put(slot, item);
}

// Worn slots come before the bag's, so the whole list is in slot order.
std::vector<SlotItem> Inventory::list() const {
  std::vector<SlotItem> list;
  for (const auto& [slot, item] : worn_) list.push_back({slot, item});
  for (SlotItem& entry : bag_.list()) list.push_back(entry);
  return list;
}

}  // namespace ovrid_testserver

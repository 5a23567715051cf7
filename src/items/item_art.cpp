/*
 * Finds an item's entry by a linear search of the art table. The pointer returned leads into the
 * table itself; item_art copies the picture out, its rows still a view of the table's text.
 */
#include "items/item_art.hpp"

#include <algorithm>

namespace ovrid_gui::items {

const ItemArtEntry* item_art_entry(ItemCode code) {
  const auto table = item_art_table();
  const auto found = std::ranges::find(table, code, &ItemArtEntry::code);
  return found == table.end() ? nullptr : &*found;
}

std::optional<ItemPicture> item_art(const ItemRecord& item) {
  const ItemArtEntry* entry = item_art_entry(item.code());
  if (entry == nullptr) return std::nullopt;
  return entry->picture;
}

}  // namespace ovrid_gui::items

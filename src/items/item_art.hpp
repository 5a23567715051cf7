#pragma once
// The built-in item pictures: every item kind of the art table with its look name, its category
// (the arts folder's item subfolder) and its character-grid picture.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::items {

using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;

// One colour per picture letter, in the order o, a, b, c, s, e; each 0xAARRGGBB, straight alpha.
using ItemPalette = std::array<std::uint32_t, 6>;

// Rows of the letters o, a, b, c, s, e and "." (clear), top to bottom, as the picture painter
// takes them, with their colours.
struct ItemPicture {
  std::span<const std::string_view> rows;
  ItemPalette palette{};
};

struct ItemArtEntry {
  ItemCode code;
  std::string_view look;
  std::uint8_t category = 0;  // index into item_art_categories()
  ItemPicture picture;
};

// The 21 category names, in table order.
[[nodiscard]] std::span<const std::string_view> item_art_categories();
// Every entry, category by category.
[[nodiscard]] std::span<const ItemArtEntry> item_art_table();
// The first entry of the code, or null when no category lists it.
[[nodiscard]] const ItemArtEntry* item_art_entry(ItemCode code);

// The built-in picture of the item; none for a code that no category lists. The painters draw
// the user's own picture before it (world/panels/item_look.hpp).
[[nodiscard]] std::optional<ItemPicture> item_art(const ItemRecord& item);

}  // namespace ovrid_gui::items

#pragma once
// Readers of the readable sources of the built-in item data: the item table and the item
// pictures. Only the build tool and the tests read them; the application reads what the build
// made of them.

#include <array>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "items/store/item_data.hpp"

namespace ovrid_gui::items::source {

// One row of the item table.
struct SourceItem {
  std::string category;
  ItemCode code;
  std::string look;
  std::string name;
  std::uint8_t width = 1;
  std::uint8_t height = 1;
  ItemEntry entry;
  std::int64_t value_level = 0;
  bool two_handed = false;
  std::int64_t fixed_value = 0;
  std::string art;
  std::string tint;
};

// A colour scheme: one 0xRRGGBB colour per picture letter o, a, b, c, s, e.
struct SourceTint {
  std::string name;
  std::array<std::uint32_t, 6> colours{};
};

struct SourcePicture {
  std::string name;
  std::vector<std::string> rows;
};

struct SourceArt {
  std::vector<SourceTint> tints;
  std::vector<SourcePicture> pictures;
};

// Where a source is wrong: its 1-based line and what is wrong there.
struct SourceError {
  std::size_t line = 0;
  std::string what;
};

// Rows of white-space separated columns; "#" starts a comment line. Codes must be unique, and
// each row's art and tint are checked against the pictures by `check_item_art`.
[[nodiscard]] std::expected<std::vector<SourceItem>, SourceError> parse_item_table(std::string_view text);

// "tint" lines and "picture" blocks; pictures hold only the picture letters and ".", with equal
// rows of 10 to 20 cells and 7 to 19 rows.
[[nodiscard]] std::expected<SourceArt, SourceError> parse_item_art(std::string_view text);

// Every item names a picture and a tint that exist; line 0 and the item's look name when not.
[[nodiscard]] std::expected<void, SourceError> check_item_art(const std::vector<SourceItem>& items,
                                                              const SourceArt& art);

}  // namespace ovrid_gui::items::source

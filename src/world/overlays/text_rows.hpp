#pragma once
// Texts laid out in rows no wider than a wrap width, as the overlays draw them, and the colour
// words the interface state keeps (bytes from the lowest: red, green, blue, alpha).

#include <cstdint>
#include <string_view>
#include <vector>

#include "paint/painter.hpp"

namespace ovrid_gui::world::overlays {

struct TextRow {
  std::string_view text;
  paint::Size size;
};

// Breaks after the last space that fits, else between two characters; a row holds at least one
// character. An empty text gives no rows.
[[nodiscard]] std::vector<TextRow> wrap_rows(const paint::Painter& painter, std::string_view text, paint::Font font,
                                             float wrap_width);
[[nodiscard]] float rows_height(const std::vector<TextRow>& rows);
[[nodiscard]] float rows_width(const std::vector<TextRow>& rows);

// The width of one line of text in the body font, unwrapped.
[[nodiscard]] float text_width(const paint::Painter& painter, std::string_view text);

// A straight colour word of the log, the banners and the damage table, premultiplied.
[[nodiscard]] paint::Colour colour_of_rgba(std::uint32_t rgba);

}  // namespace ovrid_gui::world::overlays

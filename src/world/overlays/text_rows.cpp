/*
 * Breaks text greedily into measured rows and reduces them to a block's height and width.
 * wrap_rows grows each row one UTF-8 character at a time, measuring with the painter, until the
 * next character would be too wide or a newline comes. The rows are views into the caller's text,
 * which must outlive them.
 */
#include "world/overlays/text_rows.hpp"

#include <algorithm>

namespace ovrid_gui::world::overlays {
namespace {

// The length of the UTF-8 sequence starting at `text[at]`; a stray byte counts alone.
std::size_t sequence_length(std::string_view text, std::size_t at) {
  // `at` must be below the text's size. A sequence cut short by the text's end or by a byte that
  // doesn't continue it counts only the bytes it has, so the result is at least 1.
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  length = std::min(length, text.size() - at);
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return i;
  }
  return length;
}

}  // namespace

std::vector<TextRow> wrap_rows(const paint::Painter& painter, std::string_view text, paint::Font font,
                               float wrap_width) {
  std::vector<TextRow> rows;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start + sequence_length(text, start);  // at least one character
    std::size_t last_space = std::string_view::npos;
    while (end < text.size()) {
      if (text[end] == '\n') break;
      const std::size_t next = end + sequence_length(text, end);
      // Measured from the row's start, not summed character by character.
      if (painter.text_size(text.substr(start, next - start), font).width > wrap_width) break;
      if (text[end] == ' ') last_space = end;
      end = next;
    }
    std::size_t resume = end;
    if (end < text.size() && text[end] == '\n') {
      // The newline belongs to neither row.
      resume = end + 1;
    } else if (end < text.size() && last_space != std::string_view::npos && text[end] != ' ') {
      // "ab cde" with room for five characters stops at the e; the row becomes "ab" and the next
      // starts at the c.
      end = last_space;
      resume = last_space + 1;
    } else if (end < text.size() && text[end] == ' ') {
      // The space itself didn't fit, so the row keeps all its characters and the space is dropped.
      resume = end + 1;
    }
    const std::string_view row = text.substr(start, end - start);
    rows.push_back({row, painter.text_size(row, font)});
    // A row measured without height still takes up one font size.
    if (rows.back().size.height <= 0) rows.back().size.height = font.size;
    start = resume;
  }
  return rows;
}

float rows_height(const std::vector<TextRow>& rows) {
  float height = 0;
  for (const TextRow& row : rows) height += row.size.height;
  return height;
}

float rows_width(const std::vector<TextRow>& rows) {
  float width = 0;
  for (const TextRow& row : rows) width = std::max(width, row.size.width);
  return width;
}

float text_width(const paint::Painter& painter, std::string_view text) {
  return painter.text_size(text, paint::Font{}).width;
}

paint::Colour colour_of_rgba(std::uint32_t rgba) {
  return paint::premultiply(static_cast<std::uint8_t>(rgba), static_cast<std::uint8_t>(rgba >> 8),
                            static_cast<std::uint8_t>(rgba >> 16), static_cast<std::uint8_t>(rgba >> 24));
}

}  // namespace ovrid_gui::world::overlays

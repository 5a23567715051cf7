#pragma once
// Character-grid pictures: rows of the letters o, a, b, c, s, e and ".", one palette colour per
// letter, "." clear.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

struct ImDrawList;
struct ImVec2;

namespace ovrid_gui::arts {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// One colour per picture letter, in the order o, a, b, c, s, e.
struct Palette {
  std::array<Colour, 6> colours;
  friend bool operator==(const Palette&, const Palette&) = default;
};

// The palette slot of a picture letter; -1 for "." and any other character.
[[nodiscard]] int palette_slot(char letter);

// One filled square of `cell` points per letter, from `top_left`; mirrored pictures run right to
// left. Letters in `skip` stay clear like ".".
void paint_picture(ImDrawList& painter, ImVec2 top_left, std::span<const std::string_view> rows,
                   const Palette& palette, float cell, bool mirror, std::string_view skip = {});

}  // namespace ovrid_gui::arts

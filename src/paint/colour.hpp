#pragma once
// Colours as the painters take them: four bytes red, green, blue and alpha, the colour channels
// premultiplied by alpha. In code a colour is written as its word 0xAARRGGBB, through `argb`.

#include <cstdint>

namespace ovrid_gui::paint {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// The colour of the word 0xAARRGGBB (channels already premultiplied).
[[nodiscard]] constexpr Colour argb(std::uint32_t word) {
  return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word),
          static_cast<std::uint8_t>(word >> 24)};
}

[[nodiscard]] constexpr std::uint32_t argb_word(Colour c) {
  return static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
         static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// The colour of the toolkit's word 0xAABBGGRR, red in the low byte (channels already premultiplied).
[[nodiscard]] constexpr Colour abgr(std::uint32_t word) {
  return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word >> 16),
          static_cast<std::uint8_t>(word >> 24)};
}

inline constexpr Colour CLEAR{0, 0, 0, 0};

// The colour of straight (not premultiplied) channels: red, green and blue each times alpha / 255,
// rounded half up.
[[nodiscard]] constexpr Colour premultiply(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  const auto times_alpha = [a](std::uint8_t channel) {
    return static_cast<std::uint8_t>((2u * channel * a + 255u) / 510u);
  };
  return {times_alpha(r), times_alpha(g), times_alpha(b), a};
}

// The colour times f: every byte, alpha included, times f plus 0.5, truncated and clamped to 0..255.
[[nodiscard]] Colour scaled(Colour colour, float f);

// The GUI toolkit's colour word (0xAABBGGRR) with straight alpha, which its renderer blends: the
// channels divided by alpha, rounded; fully clear for alpha 0.
[[nodiscard]] std::uint32_t straight_word(Colour colour);

}  // namespace ovrid_gui::paint

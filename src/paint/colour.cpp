/*
 * Scales premultiplied colours and turns them into the toolkit's straight-alpha words, rounding to
 * the nearest byte.
 */
#include "paint/colour.hpp"

#include <algorithm>

#include "ovrid_client/region/saturating.hpp"

namespace ovrid_gui::paint {

using ovrid_client::region::saturating_cast;

Colour scaled(Colour colour, float f) {
  const auto times = [f](std::uint8_t channel) { return saturating_cast<std::uint8_t>(static_cast<float>(channel) * f + 0.5f); };
  return {times(colour.r), times(colour.g), times(colour.b), times(colour.a)};
}

std::uint32_t straight_word(Colour colour) {
  if (colour.a == 0) return 0;
  const std::uint32_t a = colour.a;
  if (a == 255) return a << 24 | std::uint32_t{colour.b} << 16 | std::uint32_t{colour.g} << 8 | colour.r;
  const auto divided = [a](std::uint8_t channel) -> std::uint32_t {
    // Adding a / 2 rounds the division: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    // The cap stops a channel above its alpha from spilling into the neighbouring byte.
    return std::min<std::uint32_t>(255, (channel * 255u + a / 2) / a);
  };
  return a << 24 | divided(colour.b) << 16 | divided(colour.g) << 8 | divided(colour.r);
}

}  // namespace ovrid_gui::paint

/*
 * Computes repeatable noise in integers: positions fall into square cells, hashed corner values
 * are blended across each cell, and three such layers are summed.
 */
#include "noise.hpp"

#include <algorithm>

namespace terrain_gen {
namespace {

constexpr std::int64_t ONE = 65536;  // 16.16 fractions

// Rounds towards minus infinity, where C++ division rounds towards zero: -1 over 256 gives -1, not
// 0, so cells keep one width across zero.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t lattice(std::uint32_t seed, std::int64_t ix, std::int64_t iy) {
  const std::uint32_t h = seed ^ static_cast<std::uint32_t>(ix) * 0x8DA6B343u ^ static_cast<std::uint32_t>(iy) * 0xD8163841u;
  return mix32(h) & 0xFFFF;
}

std::int64_t fade(std::int64_t t) { return (t * t >> 16) * (3 * ONE - 2 * t) >> 16; }

std::int64_t lerp(std::int64_t a, std::int64_t b, std::int64_t t) { return a + ((b - a) * t >> 16); }

std::int64_t value_noise(std::uint32_t seed, std::int64_t x, std::int64_t y, int grain) {
  const std::int64_t cell = std::int64_t{grain} * UNIT;
  const std::int64_t ix = floor_div(x, cell);
  const std::int64_t iy = floor_div(y, cell);
  // With grain 4 a cell is 1024 units, so x = 1536 gives ix 1 and, before fading, 32768, one half.
  const std::int64_t fx = fade((x - ix * cell) * ONE / cell);
  const std::int64_t fy = fade((y - iy * cell) * ONE / cell);
  const std::int64_t top = lerp(lattice(seed, ix, iy), lattice(seed, ix + 1, iy), fx);
  const std::int64_t bottom = lerp(lattice(seed, ix, iy + 1), lattice(seed, ix + 1, iy + 1), fx);
  return lerp(top, bottom, fy);
}

}  // namespace

int fractal_noise(std::uint32_t seed, std::int64_t x, std::int64_t y, int grain) {
  const int g1 = std::max(grain, 1);
  const int g2 = std::max(grain / 2, 1);
  const int g3 = std::max(grain / 4, 1);
  // Weights 4, 2 and 1 add up to 7, hence the division; separate seeds keep the layers distinct
  // even when small grains all become 1.
  const std::int64_t sum = 4 * value_noise(mix_seed(seed, 1), x, y, g1) + 2 * value_noise(mix_seed(seed, 2), x, y, g2) +
                           value_noise(mix_seed(seed, 3), x, y, g3);
  return static_cast<int>(std::clamp<std::int64_t>(sum / 7, 0, NOISE_TOP));
}

}  // namespace terrain_gen

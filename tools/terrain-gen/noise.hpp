#pragma once
// The natural parts' randomness: integer hashing and value noise only, so a description gives the
// same bytes with every compiler, standard library and platform (no floating point, no standard
// distributions).

#include <cstdint>

namespace terrain_gen {

// Fixed-point positions: 256 units a tile.
inline constexpr int UNIT = 256;
// Noise values run from 0 to NOISE_TOP.
inline constexpr int NOISE_TOP = 65535;

[[nodiscard]] constexpr std::uint32_t mix32(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

[[nodiscard]] constexpr std::uint32_t mix_seed(std::uint32_t a, std::uint32_t b) {
  return mix32(a ^ mix32(b + 0x9E3779B9u));
}

// Smooth noise at a fixed-point position, features about `grain` tiles apart: three octaves.
[[nodiscard]] int fractal_noise(std::uint32_t seed, std::int64_t x, std::int64_t y, int grain);

}  // namespace terrain_gen

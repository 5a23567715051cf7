#pragma once
// The map files whose first layer is a map's ground: a 2-byte head and three layers of one byte
// per tile, stored scrambled with a byte chain.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ovrid_gui::footsteps {

inline constexpr std::size_t MAP_SIDE = 256;
inline constexpr std::size_t GROUND_TILES = MAP_SIDE * MAP_SIDE;
inline constexpr std::size_t MAP_FILE_HEAD = 2;
inline constexpr std::size_t MAP_FILE_LAYERS = 3;
inline constexpr std::size_t MAP_FILE_BYTES = MAP_FILE_HEAD + MAP_FILE_LAYERS * GROUND_TILES;
static_assert(MAP_FILE_BYTES == 196'610);

// The chain value a whole file starts with.
inline constexpr std::uint8_t MAP_CHAIN_START = 0x3C;

// Turns scrambled bytes back; `start` is the position of the first byte in its file and `chain`
// the running chain value, left as after the last byte so a file can be read in runs.
[[nodiscard]] std::vector<std::uint8_t> unscramble_bytes(std::span<const std::uint8_t> scrambled, std::size_t start,
                                                         std::uint8_t& chain);

// The inverse, used where the files are made.
[[nodiscard]] std::vector<std::uint8_t> scramble_bytes(std::span<const std::uint8_t> plain, std::size_t start,
                                                       std::uint8_t& chain);

}  // namespace ovrid_gui::footsteps

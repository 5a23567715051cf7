#include "ovrid_client/ovriddec/copy_bits.hpp"

namespace ovrid_client::ovriddec {

std::size_t copy_bits(std::span<std::uint8_t> destination, std::size_t destination_bit,
                      std::span<const std::uint8_t> source, std::size_t source_bit, std::size_t count) {
  // Bit by bit, as the block layout is written down; the cipher itself packs with shifts.
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t from = source_bit + i;
    const std::size_t to = destination_bit + i;
    if ((source[from / 8] >> (7 - from % 8)) & 1) {
      destination[to / 8] = static_cast<std::uint8_t>(destination[to / 8] | (0x80 >> (to % 8)));
    }
  }
  return destination_bit + count;
}

}  // namespace ovrid_client::ovriddec

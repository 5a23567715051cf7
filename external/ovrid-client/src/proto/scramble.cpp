#include "ovrid_client/proto/scramble.hpp"

namespace ovrid_client::proto {

void xor32_scramble(const ScrambleTable& table, std::span<std::uint8_t> bytes, std::size_t first, std::size_t shift) {
  // Byte 0 has no byte before it to chain from.
  for (std::size_t i = first == 0 ? 1 : first; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ bytes[i - 1] ^ table[(i + shift) % table.size()]);
  }
}

}  // namespace ovrid_client::proto

/*
 * Rebuilds a character entry's appearance block as one array: the class byte first, the look bytes
 * after it.
 */
#include "ovrid_client/proto/msg/session_records.hpp"

#include <algorithm>

namespace ovrid_client::proto::msg {

std::array<std::uint8_t, APPEARANCE_BYTES> CharacterEntry::appearance_bytes() const {
  std::array<std::uint8_t, APPEARANCE_BYTES> bytes{};
  bytes[0] = class_byte;
  std::copy_n(look.begin(), APPEARANCE_BYTES - 1, bytes.begin() + 1);
  return bytes;
}

}  // namespace ovrid_client::proto::msg

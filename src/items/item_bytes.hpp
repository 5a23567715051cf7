#pragma once
// The option, luck, skill, excellent, set and harmony bits of an item as the item rules read them.
// The server's seven item bytes carry them thus: byte 1 holds the two low option bits (0-1), luck
// (bit 2) and the skill bit (7) beside the level; byte 3 the six excellent options (0-5) and the
// flag that adds 4 to the option level (6); byte 4 the set item in its two low bits; byte 6 the
// harmony option (high nibble) and its level (low nibble).

#include <cstdint>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::items {

using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;

inline constexpr ItemCode THOLAX_HORN{13, 37};

[[nodiscard]] constexpr std::uint8_t option_bits(const ItemRecord& item) { return item.raw[1] & 0x03; }
[[nodiscard]] constexpr bool has_luck(const ItemRecord& item) { return (item.raw[1] & 0x04) != 0; }
[[nodiscard]] constexpr bool has_skill(const ItemRecord& item) { return (item.raw[1] & 0x80) != 0; }
[[nodiscard]] constexpr std::uint8_t excellent_options(const ItemRecord& item) { return item.raw[3] & 0x3F; }
[[nodiscard]] constexpr bool has_extra_option(const ItemRecord& item) { return (item.raw[3] & 0x40) != 0; }

// 0 to 7: the two low option bits, plus 4 with the extra-option flag.
[[nodiscard]] constexpr std::uint8_t option_level(const ItemRecord& item) {
  return static_cast<std::uint8_t>(option_bits(item) + (has_extra_option(item) ? 4 : 0));
}

// The set byte's two low bits are 1 or 2.
[[nodiscard]] constexpr bool is_set_item(const ItemRecord& item) {
  const std::uint8_t set = item.raw[4] & 0x03;
  return set == 1 || set == 2;
}

// Any excellent option, except on the horn (13,37), whose byte means something else.
[[nodiscard]] constexpr bool is_excellent(const ItemRecord& item) {
  return excellent_options(item) != 0 && item.code() != THOLAX_HORN;
}

[[nodiscard]] constexpr std::uint8_t harmony_kind(const ItemRecord& item) { return item.harmony() >> 4; }
[[nodiscard]] constexpr std::uint8_t harmony_level(const ItemRecord& item) { return item.harmony() & 0x0F; }

}  // namespace ovrid_gui::items

#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace ovrid_client::proto::msg {

// The two-byte code (group, index) that keys the item tables.
struct ItemCode {
  std::uint8_t group = 0;
  std::uint8_t index = 0;

  friend constexpr auto operator<=>(const ItemCode&, const ItemCode&) = default;
};

// Size of an item on the wire (I0..I6) and of a list record (slot byte, then the item).
inline constexpr std::size_t ITEM_BYTES = 7;
inline constexpr std::size_t ITEM_LIST_RECORD_BYTES = 1 + ITEM_BYTES;

using ItemBytes = std::array<std::uint8_t, ITEM_BYTES>;

// A decoded item with its slot. `raw` keeps the seven wire bytes unchanged: the client sends them
// back as they are when it moves the item.
struct ItemRecord {
  std::uint8_t slot = 0;
  std::uint8_t group = 0;
  std::uint8_t index = 0;
  std::uint8_t level = 0;
  std::uint8_t durability = 0;
  ItemBytes raw{};

  [[nodiscard]] constexpr ItemCode code() const { return {group, index}; }
  // Excellent-option bits (low 6 bits of I3).
  [[nodiscard]] constexpr std::uint8_t excellent_bits() const { return raw[3] & 0x3F; }
  // The harmony byte is I6, kept raw.
  [[nodiscard]] constexpr std::uint8_t harmony() const { return raw[6]; }

  friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

// Decodes the item bytes I0..I6 held in `item` (exactly 7 bytes) into a record for `slot`.
[[nodiscard]] ItemRecord decode_item(std::uint8_t slot, std::span<const std::uint8_t, ITEM_BYTES> item);

}  // namespace ovrid_client::proto::msg

template <>
struct std::hash<ovrid_client::proto::msg::ItemCode> {
  std::size_t operator()(const ovrid_client::proto::msg::ItemCode& code) const noexcept {
    return (std::size_t{code.group} << 8) | code.index;
  }
};

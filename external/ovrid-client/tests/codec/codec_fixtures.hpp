#pragma once
// Byte strings and values shared by the decoder tests.

#include <string>
#include <string_view>

#include "ovrid_client/proto/msg/appearance.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"

namespace ovrid_client::proto::msg::fixtures {

inline std::string repeat(std::string_view hex_byte, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += hex_byte;
  return out;
}
inline std::string zeros(std::size_t n) { return repeat("00", n); }

// 10-byte name fields.
inline const std::string ABC = "616263" + zeros(7);
inline const std::string BOB = "626f62" + zeros(7);

// Colour indices 0..15 repeating, and their packed form.
inline GuildMark repeating_mark() {
  GuildMark mark{};
  for (std::size_t i = 0; i < mark.size(); ++i) mark[i] = static_cast<std::uint8_t>(i % 16);
  return mark;
}
inline const std::string MARK = repeat("0123456789abcdef", 4);

// Index 5, level 15 (I1 = 78), durability 0x20, group 3.
inline const std::string ITEM = "05 78 20 3f 00 30 11";
inline ItemRecord item_in(std::uint8_t slot) { return {slot, 3, 5, 15, 0x20, {0x05, 0x78, 0x20, 0x3f, 0x00, 0x30, 0x11}}; }

// What 18 zero appearance bytes show: item 0 everywhere, nothing absent.
inline Appearance zero_appearance() {
  Appearance a;
  a.right_hand = EquipmentPiece{0, 0, 0, false, false};
  a.left_hand = EquipmentPiece{0, 0, 0, false, false};
  a.helm = EquipmentPiece{7, 0, 0, false, false};
  a.armour = EquipmentPiece{8, 0, 0, false, false};
  a.pants = EquipmentPiece{9, 0, 0, false, false};
  a.gloves = EquipmentPiece{10, 0, 0, false, false};
  a.boots = EquipmentPiece{11, 0, 0, false, false};
  a.wings = ItemCode{12, 0};
  a.pet = ItemCode{13, 0};
  return a;
}

}  // namespace ovrid_client::proto::msg::fixtures

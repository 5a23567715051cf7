#pragma once
// Items for the rule tests, laid out as the server sends them.

#include <array>
#include <cstdint>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::items::test {

struct ItemSpec {
  std::uint8_t group = 0;
  std::uint8_t index = 0;
  std::uint8_t level = 0;
  std::uint8_t option = 0;  // the two low option bits
  bool luck = false;
  bool skill = false;
  std::uint8_t excellent = 0;  // bits 0 to 5
  bool extra_option = false;   // adds 4 to the option level
  std::uint8_t set = 0;
  std::uint8_t harmony = 0;
  std::uint8_t durability = 0;
  std::uint8_t slot = 0;
};

inline ovrid_client::proto::msg::ItemRecord make_item(const ItemSpec& s) {
  const std::array<std::uint8_t, ovrid_client::proto::msg::ITEM_BYTES> bytes{
      s.index,
      static_cast<std::uint8_t>((s.level & 0x0F) << 3 | (s.option & 0x03) | (s.luck ? 0x04 : 0) | (s.skill ? 0x80 : 0)),
      s.durability,
      static_cast<std::uint8_t>((s.excellent & 0x3F) | (s.extra_option ? 0x40 : 0)),
      s.set,
      static_cast<std::uint8_t>(s.group << 4),
      s.harmony,
  };
  return ovrid_client::proto::msg::decode_item(s.slot, bytes);
}

}  // namespace ovrid_gui::items::test

#include "attack_messages.hpp"

#include <string>

namespace ovrid_client::test::attack {

ServerFrame inventory(std::span<const ItemAt> items) {
  Bytes body{0x00, 0xF3, 0x10, static_cast<std::uint8_t>(items.size())};
  for (const ItemAt& item : items) {
    // The slot, then the item bytes: index, level, durability, options, -, group in the high nibble, -.
    const Bytes record{item.slot, item.code.index, 0x00, item.durability, 0x00, 0x00,
                       static_cast<std::uint8_t>(item.code.group << 4), 0x00};
    body.insert(body.end(), record.begin(), record.end());
  }
  return {proto::FrameKind::C4, std::move(body), "inventory of " + std::to_string(items.size())};
}

}  // namespace ovrid_client::test::attack

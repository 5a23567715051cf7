/*
 * Builds two server messages byte by byte, a C1 skill list and a C2 list of ground items, each
 * with its entry count ahead of the entries.
 */
#include "walk_messages.hpp"

#include <string>

namespace ovrid_client::test::script::moves {

using proto::FrameKind;

ServerFrame skill_list(std::span<const std::uint8_t> skills) {
  Bytes body{0xF3, 0x11, static_cast<std::uint8_t>(skills.size()), 0x00};
  for (std::size_t i = 0; i < skills.size(); ++i) {
    // Each entry is three bytes: the position in the list, the skill and a zero.
    body.insert(body.end(), {static_cast<std::uint8_t>(i), skills[i], 0x00});
  }
  return message(FrameKind::C1, std::move(body), "skill list of " + std::to_string(skills.size()));
}

ServerFrame ground_items_in_view(std::span<const GroundItemSpot> items) {
  Bytes body{0x20, static_cast<std::uint8_t>(items.size())};
  for (const GroundItemSpot& item : items) {
    // The shift binds before the or, so id 0x0123 goes out as 0x81, 0x23.
    body.insert(body.end(), {static_cast<std::uint8_t>(item.id >> 8 | 0x80), static_cast<std::uint8_t>(item.id & 0xFF),
                             item.x, item.y});
    // A small item of group 0, index 1, level 0, durability 20.
    body.insert(body.end(), {0x01, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00});
  }
  return message(FrameKind::C2, std::move(body), "ground items in view: " + std::to_string(items.size()));
}

}  // namespace ovrid_client::test::script::moves

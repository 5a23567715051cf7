#pragma once
// Records of the login flow: the character list and the figures of the world entry.

#include <array>
#include <cstdint>
#include <string>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/proto/msg/appearance.hpp"
#include "ovrid_client/proto/msg/gbk_field.hpp"

namespace ovrid_client::proto::msg {

struct CharacterEntry {
  std::uint8_t slot = 0;
  std::string name;
  std::uint16_t level = 0;
  ClassByte class_byte = 0;
  // The 18 bytes after the class byte, kept raw for drawing.
  std::array<std::uint8_t, 18> look{};
  // The name field as it came. The requests that name this character send it back unchanged:
  // bytes GBK cannot decode would not survive a round trip through `name`.
  NameField name_bytes{};

  // A0..A17 in the layout of the view lists: the class byte, then the first 17 look bytes.
  [[nodiscard]] std::array<std::uint8_t, APPEARANCE_BYTES> appearance_bytes() const;
  friend bool operator==(const CharacterEntry&, const CharacterEntry&) = default;
};

struct CharacterFigures {
  std::uint32_t experience = 0;
  std::uint16_t free_points = 0;
  std::uint16_t strength = 0;
  std::uint16_t agility = 0;
  std::uint16_t vitality = 0;
  std::uint16_t energy = 0;
  std::uint16_t hp = 0;
  std::uint16_t max_hp = 0;
  std::uint16_t mp = 0;
  std::uint16_t max_mp = 0;
  std::uint32_t zen = 0;
  std::uint16_t command = 0;  // 0 when the body does not reach it
  friend bool operator==(const CharacterFigures&, const CharacterFigures&) = default;
};

}  // namespace ovrid_client::proto::msg

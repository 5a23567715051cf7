#pragma once
// The twelve equipment slots of the inventory panel, laid out like a body on the 28-point cell
// raster, and which slot an item kind may go into.

#include <array>
#include <cstdint>

#include "ovrid_client/class_byte.hpp"

namespace ovrid_gui::hand {

struct EquipmentSlot {
  std::uint8_t slot = 0;
  std::uint8_t column = 0;  // cells from the equipment origin, the panel's top-left + (8, 38)
  std::uint8_t row = 0;
  std::uint8_t width = 0;
  std::uint8_t height = 0;
};

// In the order of the hit test and of painting.
inline constexpr std::array<EquipmentSlot, 12> EQUIPMENT_TABLE{{
    {8, 0, 0, 2, 2},
    {2, 3, 0, 2, 2},  // helm
    {7, 5, 0, 3, 2},
    {0, 0, 2, 2, 3},  // right hand
    {9, 2, 2, 1, 1},
    {3, 3, 2, 2, 3},  // armour
    {1, 6, 2, 2, 3},  // left hand
    {5, 0, 5, 2, 2},  // gloves
    {10, 2, 5, 1, 1},
    {4, 3, 5, 2, 2},  // pants
    {11, 5, 5, 1, 1},
    {6, 6, 5, 2, 2},  // boots
}};

inline constexpr std::uint8_t RIGHT_HAND_SLOT = 0;
inline constexpr std::uint8_t LEFT_HAND_SLOT = 1;
inline constexpr std::uint8_t HELM_SLOT = 2;

// The family of classes 96 to 127 wears no helm: its helm slot is neither drawn nor hit.
[[nodiscard]] constexpr bool wears_no_helm(ovrid_client::ClassByte class_byte) { return (class_byte & 0xE0) == 96; }

// Bows (and bolts) are held in the left hand, crossbows (and arrows) in the right.
[[nodiscard]] bool is_left_hand_missile_weapon(std::uint8_t group, std::uint8_t index);

// The kind of slot only; requirements and whether the slot is free are the drop test's.
[[nodiscard]] bool equip_slot_accepts(std::uint8_t group, std::uint8_t index, std::uint8_t slot);

}  // namespace ovrid_gui::hand

/*
 * Maps an item's group and index to the equipment slots it may go into, tying missile weapons and
 * armour pieces to one slot each.
 */
#include "hand/equipment.hpp"

namespace ovrid_gui::hand {

namespace {

constexpr std::uint8_t MISSILE_GROUP = 4;
constexpr std::uint8_t FIRST_ARMOUR_GROUP = 7;  // helms; then armours, pants, gloves, boots
constexpr std::uint8_t LAST_ARMOUR_GROUP = 11;
constexpr std::uint8_t ARMOUR_SLOT_OFFSET = 5;

}  // namespace

bool is_left_hand_missile_weapon(std::uint8_t group, std::uint8_t index) {
  return group == MISSILE_GROUP && (index <= 7 || index == 17 || (index >= 20 && index <= 22));
}

bool equip_slot_accepts(std::uint8_t group, std::uint8_t index, std::uint8_t slot) {
  if (group == MISSILE_GROUP) {
    return slot == (is_left_hand_missile_weapon(group, index) ? LEFT_HAND_SLOT : RIGHT_HAND_SLOT);
  }
  // The slot is the group minus 5: helms (7) go to slot 2, boots (11) to slot 6.
  if (group >= FIRST_ARMOUR_GROUP && group <= LAST_ARMOUR_GROUP) return slot == group - ARMOUR_SLOT_OFFSET;
  return slot < 2 || slot > 6;
}

}  // namespace ovrid_gui::hand

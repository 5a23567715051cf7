/*
 * Decides whether a jewel may be used on an inventory item and returns the line for the first rule
 * that fails. is_usable_jewel is the gate and must be asked first, because jewel_refusal looks
 * only at the jewel's index and not at its group or level.
 */
#include "hand/jewels.hpp"

#include "items/item_bytes.hpp"

namespace ovrid_gui::hand {

namespace {

constexpr std::uint8_t JEWEL_GROUP = 14;
constexpr std::uint8_t BLESS = 13;
constexpr std::uint8_t SOUL = 14;
constexpr std::uint8_t LIFE = 16;
constexpr std::uint8_t HARMONY = 42;
constexpr std::uint8_t REFINE_LOW = 43;
constexpr std::uint8_t REFINE_HIGH = 44;

constexpr std::uint8_t LAST_GEAR_GROUP = 11;
constexpr std::uint8_t WING_GROUP = 12;
// The two option bits give at most 3 and the flag bit adds 4 (see JewelUse), so 3 + 4 = 7 is the
// top.
constexpr std::uint8_t MAX_OPTION_LEVEL = 7;

constexpr std::string_view EQUIPPED = "装备中的物品不能使用宝石";
constexpr std::string_view NOT_FOR_JEWELS = "这件物品不能用宝石";

bool is_gear(const ItemRecord& item) { return item.group <= LAST_GEAR_GROUP; }

// Gear, the wings and the cape (13,30) take the jewels of bless, soul and life.
bool takes_upgrade_jewels(const ItemRecord& item) {
  if (is_gear(item)) return true;
  if (item.group == WING_GROUP) return item.index <= 6 || (item.index >= 36 && item.index <= 39);
  return item.code() == ItemCode{13, 30};
}

}  // namespace

bool is_usable_jewel(const ItemRecord& item) {
  if (item.group != JEWEL_GROUP || item.level != 0) return false;
  switch (item.index) {
    case BLESS:
    case SOUL:
    case LIFE:
    case HARMONY:
    case REFINE_LOW:
    case REFINE_HIGH: return true;
    default: return false;
  }
}

std::optional<std::string_view> jewel_refusal(const ItemRecord& jewel, const ItemRecord& target,
                                              std::uint8_t target_slot) {
  // Tested before the jewel is looked at, so a worn item gets this line even when the jewel would
  // not suit it anyway.
  if (is_equipment_slot(target_slot)) return EQUIPPED;
  switch (jewel.index) {
    case BLESS:
      if (!takes_upgrade_jewels(target)) return NOT_FOR_JEWELS;
      // The limit is exclusive: a +5 item still passes and a +6 item is refused. The soul jewel
      // below works alike, with +8 as the last level that passes.
      if (target.level >= 6) return "祝福宝石只能用于 +6 以下的物品";
      return std::nullopt;
    case SOUL:
      if (!takes_upgrade_jewels(target)) return NOT_FOR_JEWELS;
      if (target.level >= 9) return "灵魂宝石只能用于 +9 以下的物品";
      return std::nullopt;
    case LIFE:
      if (!takes_upgrade_jewels(target)) return NOT_FOR_JEWELS;
      if (items::option_level(target) == MAX_OPTION_LEVEL) return "追加属性已经是最高了";
      return std::nullopt;
    case HARMONY:
      if (!is_gear(target)) return NOT_FOR_JEWELS;
      if (target.harmony() >= 16) return "这件物品已经有强化属性了";
      // Both belong to the missile group and pass is_gear, so they have to be named one by one.
      if (target.code() == ItemCode{4, 7} || target.code() == ItemCode{4, 15}) return "这件物品无法强化";
      return std::nullopt;
    default:
      // Takes the two refine jewels, 43 and 44, which ask only for gear. Any other index would
      // land here too, hence the need for is_usable_jewel beforehand.
      return is_gear(target) ? std::nullopt : std::optional{NOT_FOR_JEWELS};
  }
}

}  // namespace ovrid_gui::hand

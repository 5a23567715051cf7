/*
 * Picks a sound name by item code; drops and pick-ups share the gem and jewel rules and differ in
 * their fallback name.
 */
#include "sound/item_sounds.hpp"

namespace ovrid_gui::sound {
namespace {

using ovrid_client::proto::msg::ItemCode;

constexpr ItemCode MONEY{14, 15};

// A gem, a jewel or any other item.
std::string_view gem_or_jewel(ItemCode code, std::string_view other) {
  if (code == ItemCode{14, 41}) return "Jewel_Sound.wav";
  if (code == ItemCode{12, 15}) return "eGem.wav";
  if (code.group == 14 && (code.index == 13 || code.index == 14 || code.index == 16 || code.index == 22 ||
                           code.index == 31)) {
    return "eGem.wav";
  }
  return other;
}

}  // namespace

// Money has its own sound only here; picked up, it gets the common item sound.
std::string_view drop_sound(ItemCode code) {
  return code == MONEY ? "pDropMoney.wav" : gem_or_jewel(code, "pDropItem.wav");
}

// These two codes ring as gems only when picked up; dropped, they sound like common items.
std::string_view pick_up_sound(ItemCode code) {
  if (code == ItemCode{12, 30} || code == ItemCode{12, 31}) return "eGem.wav";
  return gem_or_jewel(code, "pGetItem.wav");
}

}  // namespace ovrid_gui::sound

/*
 * Works out from the hands whether a ranged attack can be made, what to tell the player when it
 * cannot, and which attack kind the weapons give. The hands come from the inventory or from a
 * packed number; both become a pair of optional codes, and the weapon checks work on that pair
 * alone. Where bow and crossbow lead to different results, the bow is tested first, so the checks
 * agree on a pair that holds both.
 */
#include "items/weapons.hpp"

#include <algorithm>
#include <array>

#include "items/item_bytes.hpp"

namespace ovrid_gui::items {

namespace {

namespace world = ovrid_client::world;

constexpr std::uint8_t BOW_GROUP = 4;
constexpr std::uint8_t FIRST_LATER_CROSSBOW = 23;
constexpr std::uint8_t MOUNT_SLOT = 8;
constexpr std::uint8_t DL_FAMILY = 4;
constexpr std::string_view PLAIN_SHOT_NAME = "射箭";
constexpr std::array<std::uint8_t, 3> ARROW_CAST_KINDS{27, 28, 29};
// Indexed by the refusal reason, so the order must follow the constants 0, 1 and 2 in the header.
constexpr std::array<std::string_view, 3> REFUSAL_REASONS{"没有装备弓或弩", "右手没有装备弓箭", "左手没有装备弩箭"};

std::optional<ItemCode> code_in(const world::Inventory& inventory, std::uint8_t slot) {
  const auto* item = world::item_in(inventory, slot);
  if (item == nullptr) return std::nullopt;
  return item->code();
}

bool bow_in_left(const WeaponPair& pair) { return pair.left && is_bow(*pair.left); }
bool crossbow_in_right(const WeaponPair& pair) { return pair.right && is_crossbow(*pair.right); }

std::optional<ItemCode> unpack(std::uint64_t bits, unsigned shift) {
  // Any nonzero presence byte counts as held, though packing writes 1.
  if (((bits >> shift) & 0xFF) == 0) return std::nullopt;
  return ItemCode{static_cast<std::uint8_t>(bits >> (shift + 8)), static_cast<std::uint8_t>(bits >> (shift + 16))};
}

std::uint64_t pack(const std::optional<ItemCode>& code, unsigned shift) {
  if (!code) return 0;
  // Arrows (4,15) pack to 0x0F0401. The operands are 64 bits wide because the left hand's index
  // ends up in bits 40 to 47.
  return (std::uint64_t{1} | std::uint64_t{code->group} << 8 | std::uint64_t{code->index} << 16) << shift;
}

}  // namespace

WeaponPair WeaponPair::from_bits(std::uint64_t bits) { return {unpack(bits, 0), unpack(bits, 24)}; }

std::uint64_t WeaponPair::bits() const { return pack(right, 0) | pack(left, 24); }

bool is_bow(ItemCode code) {
  if (code.group != BOW_GROUP) return false;
  return code.index <= 6 || code.index == 17 || (code.index >= 20 && code.index <= 22);
}

bool is_crossbow(ItemCode code) {
  if (code.group != BOW_GROUP) return false;
  // Together with `is_bow` this covers each index of the group except 7 and 15, the ammunition.
  return (code.index >= 8 && code.index <= 14) || code.index == 16 || code.index == 18 || code.index == 19 ||
         code.index >= FIRST_LATER_CROSSBOW;
}

WeaponPair equipped_weapons(const world::Inventory& inventory) {
  return {code_in(inventory, world::RIGHT_HAND_SLOT), code_in(inventory, world::LEFT_HAND_SLOT)};
}

std::uint8_t usable_ranged_hand(const WeaponPair& pair) {
  // An empty optional compares unequal to a code, so an empty hand counts as missing ammunition.
  if (bow_in_left(pair)) return pair.right == ARROWS ? RANGED_READY : BOW_WITHOUT_ARROWS;
  if (crossbow_in_right(pair)) return pair.left == BOLTS ? RANGED_READY : CROSSBOW_WITHOUT_BOLTS;
  return NO_RANGED_WEAPON;
}

std::optional<RangedRefusal> ranged_attack_refusal(const std::optional<SkillAttack>& attack, const WeaponPair& pair) {
  std::string_view name = PLAIN_SHOT_NAME;
  if (attack) {
    if (std::ranges::find(ARROW_CAST_KINDS, attack->cast_kind) == ARROW_CAST_KINDS.end()) return std::nullopt;
    name = attack->name;
  } else if (!bow_in_left(pair) && !crossbow_in_right(pair)) {
    return std::nullopt;  // a melee blow
  }
  // An arrow skill without a bow or crossbow gets reason 0 here; a plain attack has already
  // returned in that case.
  const std::uint8_t hand = usable_ranged_hand(pair);
  if (hand == RANGED_READY) return std::nullopt;
  return RangedRefusal{hand, std::string(name)};
}

std::string ranged_refusal_text(const RangedRefusal& refusal) {
  // A reason outside the table, such as 255, leaves the part after the colon empty.
  const std::string_view reason = refusal.reason < REFUSAL_REASONS.size() ? REFUSAL_REASONS[refusal.reason] : "";
  return "无法" + refusal.name + "：" + std::string(reason);
}

std::uint8_t weapon_attack_kind(const WeaponPair& pair) {
  if (bow_in_left(pair)) return 0;
  if (crossbow_in_right(pair)) return 1;
  return 2;
}

bool holds_merle_claw(ovrid_client::ClassByte class_byte, const world::Inventory& inventory) {
  return ovrid_client::class_family(class_byte) == DL_FAMILY &&
         code_in(inventory, world::LEFT_HAND_SLOT) == MERLE_CLAW;
}

bool rides_tholax_horn(const ovrid_client::client::ClientState& snapshot) {
  return code_in(snapshot.inventory, MOUNT_SLOT) == THOLAX_HORN;
}

}  // namespace ovrid_gui::items

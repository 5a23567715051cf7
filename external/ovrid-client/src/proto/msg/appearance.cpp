/*
 * Unpacks the fixed-size appearance bytes of a character into an Appearance. decode_appearance
 * gathers each armour piece's index from three scattered bit fields and its level code from bytes
 * 6 to 8, then piece and hand turn these into optional equipment, each adding one flag bit from
 * byte 10 and one from byte 11. wings_of and pet_of try their fields in a fixed order and take the
 * first that names an item. Appearance::weapons later reduces the decoded hands to bare item
 * codes.
 */
#include "ovrid_client/proto/msg/appearance.hpp"

namespace ovrid_client::proto::msg {
namespace {

constexpr std::uint8_t bit(std::uint8_t byte, int n) { return (byte >> n) & 1; }
constexpr std::uint8_t bits(std::uint8_t byte, int low, int count) {
  return (byte >> low) & ((1 << count) - 1);
}

// The right and left hand are absent from this value upward.
constexpr std::uint8_t NO_HAND = 0xF0;
constexpr std::uint8_t ALL_ONES_INDEX = 0xFF;

struct ArmourBits {
  std::uint8_t group;
  std::uint8_t index;
  bool absent;  // the ninth bit
  std::uint8_t level_code;
  int flag_bit;  // of the excellent (A10) and set (A11) bytes
};

// The level code indexes GLOW_LEVELS directly, so it must stay within the table; the callers build
// it from three bits, giving 0 to 7.
std::optional<EquipmentPiece> piece(const ArmourBits& b, std::uint8_t a10, std::uint8_t a11) {
  // A clear presence bit with an all-ones index still means nothing is worn.
  if (b.absent || b.index == ALL_ONES_INDEX) return std::nullopt;
  return EquipmentPiece{b.group, b.index, GLOW_LEVELS[b.level_code], bit(a10, b.flag_bit) != 0,
                        bit(a11, b.flag_bit) != 0};
}

// Joins the parts into bits 0-3, 4 and 5-7. For example 5, 1 and 2 give 5 + 16 + 64 = 85, and 15,
// 1 and 7 give the all-ones index that piece takes as empty.
std::uint8_t armour_index(std::uint8_t low4, std::uint8_t middle1, std::uint8_t high3) {
  return static_cast<std::uint8_t>(low4 | (middle1 << 4) | (high3 << 5));
}

// A first field of 3 means "look further", as do 0, 6 and 7 in the second. The ranges map to
// indexes 0-2, then 3-6 or group 13 index 30, then 36-39.
std::optional<ItemCode> wings_of(std::span<const std::uint8_t, APPEARANCE_BYTES> a) {
  const std::uint8_t w = bits(a[5], 2, 2);
  if (w < 3) return ItemCode{12, w};
  const std::uint8_t v = bits(a[9], 0, 3);
  if (v >= 1 && v <= 4) return ItemCode{12, static_cast<std::uint8_t>(v + 2)};
  if (v == 5) return ItemCode{13, 30};
  const std::uint8_t u = bits(a[16], 2, 3);
  if (u >= 1 && u <= 4) return ItemCode{12, static_cast<std::uint8_t>(u + 35)};
  return std::nullopt;
}

// Byte 12 also carries the right hand's group in its top three bits, so its lowest bit is free to
// name this pet, which wins over the other two fields.
std::optional<ItemCode> pet_of(std::span<const std::uint8_t, APPEARANCE_BYTES> a) {
  if (bit(a[12], 0)) return ItemCode{13, 4};
  const std::uint8_t p = bits(a[5], 0, 2);
  if (p < 3) return ItemCode{13, p};
  if (bit(a[10], 0)) return ItemCode{13, 3};
  return std::nullopt;
}

// Only the top three bits are the group: 0x45 gives 2. The index is a whole byte, and 0xFF is not
// taken as empty here, unlike in piece.
std::optional<EquipmentPiece> hand(std::uint8_t group_byte, std::uint8_t index, std::uint8_t level_code,
                                   int flag_bit, std::uint8_t a10, std::uint8_t a11) {
  if (group_byte >= NO_HAND) return std::nullopt;
  return EquipmentPiece{static_cast<std::uint8_t>(group_byte >> 5), index, GLOW_LEVELS[level_code],
                        bit(a10, flag_bit) != 0, bit(a11, flag_bit) != 0};
}

}  // namespace

WeaponSummary Appearance::weapons() const {
  WeaponSummary summary;
  if (right_hand) summary.right_hand = ItemCode{right_hand->group, right_hand->index};
  if (left_hand) summary.left_hand = ItemCode{left_hand->group, left_hand->index};
  return summary;
}

Appearance decode_appearance(std::span<const std::uint8_t, APPEARANCE_BYTES> a) {
  const std::uint8_t a10 = a[10];
  const std::uint8_t a11 = a[11];
  Appearance look;
  look.full_set = bit(a11, 0) != 0;
  look.right_hand = hand(a[12], a[1], bits(a[8], 0, 3), 2, a10, a11);
  look.left_hand = hand(a[13], a[2], bits(a[8], 3, 3), 1, a10, a11);

  // The three level bits straddle two bytes, lowest first: 0x80 in byte 8 and 0x01 in byte 7 give
  // 2 + 4 = 6.
  const auto helm_level = static_cast<std::uint8_t>(bit(a[8], 6) | (bit(a[8], 7) << 1) | (bit(a[7], 0) << 2));
  // Byte 13 is shared: its low four bits belong to the helm and its top three are the left hand's
  // group, which is why an absent hand is tested as a range and not as one value.
  look.helm = piece({7, armour_index(bits(a[3], 4, 4), bit(a[9], 7), bits(a[13], 0, 3)), bit(a[13], 3) != 0,
                     helm_level, 7},
                    a10, a11);
  look.armour = piece({8, armour_index(bits(a[3], 0, 4), bit(a[9], 6), bits(a[14], 4, 3)),
                       bit(a[14], 7) != 0, bits(a[7], 1, 3), 6},
                      a10, a11);
  look.pants = piece({9, armour_index(bits(a[4], 4, 4), bit(a[9], 5), bits(a[14], 0, 3)), bit(a[14], 3) != 0,
                      bits(a[7], 4, 3), 5},
                     a10, a11);
  const auto gloves_level = static_cast<std::uint8_t>(bit(a[7], 7) | (bit(a[6], 0) << 1) | (bit(a[6], 1) << 2));
  look.gloves = piece({10, armour_index(bits(a[4], 0, 4), bit(a[9], 4), bits(a[15], 4, 3)),
                       bit(a[15], 7) != 0, gloves_level, 4},
                      a10, a11);
  look.boots = piece({11, armour_index(bits(a[5], 4, 4), bit(a[9], 3), bits(a[15], 0, 3)), bit(a[15], 3) != 0,
                      bits(a[6], 2, 3), 3},
                     a10, a11);

  // Class 4 holds its merle in the left hand as group 5 index 5; it is reported in group 13.
  const bool class_four = class_family(a[0]) == 4;
  if (class_four && look.left_hand && look.left_hand->group == 5 && look.left_hand->index == 5) {
    look.left_hand->group = 13;
  }
  look.wings = wings_of(a);
  look.pet = pet_of(a);
  return look;
}

}  // namespace ovrid_client::proto::msg

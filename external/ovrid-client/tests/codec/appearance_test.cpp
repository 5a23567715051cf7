/*
 * Checks how the packed appearance bytes of a character decode into equipment, wings and pet. Each
 * row of the main table sets a few bytes, leaves the others at zero, and describes its result as a
 * change to the all-zero appearance. The whole decoded value is compared, so a bit that leaks into
 * another piece fails as well. A second test checks the weapon summary taken from a decoded
 * appearance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "codec_fixtures.hpp"
#include "ovrid_client/proto/msg/appearance.hpp"

namespace ovrid_client::proto::msg {
namespace {

using fixtures::zero_appearance;
using Bytes = std::array<std::uint8_t, APPEARANCE_BYTES>;

// Bytes that are not named stay zero, and a position named twice keeps the later value. Positions
// are not checked, so they must lie below APPEARANCE_BYTES.
Bytes with(std::initializer_list<std::pair<std::size_t, std::uint8_t>> set) {
  Bytes bytes{};
  for (auto [at, value] : set) bytes[at] = value;
  return bytes;
}

struct Case {
  std::string name;
  Bytes bytes;
  // Applied to a fresh copy of the zero appearance, so a row states only what differs and rows
  // cannot affect each other.
  std::function<void(Appearance&)> change;  // from the all-zero appearance
};

TEST(Appearance, BitLayout) {
  // Armour indexes are put together from several bytes. For the helm, the high half of A3 gives 5,
  // bit 7 of A9 adds 16 and the 2 in A13 adds 64, which makes 85. Its level takes one bit from A7
  // as 4 and the top of A8 as 1, which makes step 5 of GLOW_LEVELS. With every index bit set the
  // sum is 15 + 16 + 224 = 255, and the helm counts as absent even though its removal bit is
  // clear.
  const Case cases[] = {
      {"zero bytes are item 0 everywhere", {}, [](Appearance&) {}},
      {"A12 = F0 removes the right hand", with({{12, 0xF0}}), [](Appearance& a) { a.right_hand.reset(); }},
      {"A13 = F0 removes the left hand", with({{13, 0xF0}}), [](Appearance& a) { a.left_hand.reset(); }},
      {"A13 bit 3 removes the helm", with({{13, 0x08}}), [](Appearance& a) { a.helm.reset(); }},
      {"right hand with level, excellent, set and the full-set bit",
       with({{1, 0x11}, {8, 0x07}, {10, 0x04}, {11, 0x05}, {12, 0x60}}),
       [](Appearance& a) {
         // The index is A1 as it stands, 0x11. The group sits in the top three bits of A12: 0x60
         // >> 5 is 3. The 7 in A8 is a step and not a level, and decodes to level 13.
         a.right_hand = EquipmentPiece{3, 0x11, 13, true, true};
         a.full_set = true;
       }},
      {"left hand of group 5 for class A0", with({{0, 0xA0}, {2, 0x05}, {13, 0xA0}}),
       [](Appearance& a) { a.left_hand = EquipmentPiece{5, 5, 0, false, false}; }},
      {"merle in the left hand of class 80", with({{0, 0x80}, {2, 0x05}, {13, 0xA0}}),
       [](Appearance& a) { a.left_hand = EquipmentPiece{13, 5, 0, false, false}; }},
      {"helm index from three parts, level across two bytes",
       with({{3, 0x50}, {7, 0x01}, {8, 0x40}, {9, 0x80}, {10, 0x80}, {11, 0x80}, {13, 0x02}}),
       [](Appearance& a) { a.helm = EquipmentPiece{7, 85, GLOW_LEVELS[5], true, true}; }},
      {"helm index all ones is absent with its bit clear", with({{3, 0xF0}, {9, 0x80}, {13, 0x07}}),
       [](Appearance& a) { a.helm.reset(); }},
      {"armour index and level", with({{3, 0x03}, {7, 0x0A}, {9, 0x40}, {10, 0x40}, {14, 0x10}}),
       [](Appearance& a) { a.armour = EquipmentPiece{8, 51, GLOW_LEVELS[5], true, false}; }},
      {"armour of 9-bit all ones", with({{3, 0x0F}, {9, 0x40}, {14, 0xF0}}), [](Appearance& a) { a.armour.reset(); }},
      {"pants index, level and set", with({{4, 0x70}, {7, 0x70}, {9, 0x20}, {11, 0x20}, {14, 0x01}}),
       [](Appearance& a) { a.pants = EquipmentPiece{9, 7 | 16 | 32, GLOW_LEVELS[7], false, true}; }},
      {"pants bit", with({{14, 0x08}}), [](Appearance& a) { a.pants.reset(); }},
      {"gloves level split over A7 and A6", with({{4, 0x02}, {6, 0x01}, {7, 0x80}, {9, 0x10}, {15, 0x10}}),
       [](Appearance& a) { a.gloves = EquipmentPiece{10, 50, GLOW_LEVELS[3], false, false}; }},
      {"gloves bit", with({{15, 0x80}}), [](Appearance& a) { a.gloves.reset(); }},
      {"boots index and level", with({{5, 0x30}, {6, 0x0C}, {9, 0x08}, {10, 0x08}, {15, 0x01}}),
       [](Appearance& a) { a.boots = EquipmentPiece{11, 51, GLOW_LEVELS[3], true, false}; }},
      {"boots bit", with({{15, 0x08}}), [](Appearance& a) { a.boots.reset(); }},
      {"wings code 2", with({{5, 0x08}}), [](Appearance& a) { a.wings = ItemCode{12, 2}; }},
      {"wings code 3 with v = 3", with({{5, 0x0C}, {9, 0x03}}), [](Appearance& a) { a.wings = ItemCode{12, 5}; }},
      {"wings code 3 with v = 5", with({{5, 0x0C}, {9, 0x05}}), [](Appearance& a) { a.wings = ItemCode{13, 30}; }},
      {"wings code 3 with u = 3", with({{5, 0x0C}, {16, 0x0C}}), [](Appearance& a) { a.wings = ItemCode{12, 38}; }},
      {"wings code 3 with u = 5", with({{5, 0x0C}, {16, 0x14}}), [](Appearance& a) { a.wings.reset(); }},
      {"pet from A12 bit 0", with({{12, 0x01}}), [](Appearance& a) { a.pet = ItemCode{13, 4}; }},
      {"pet code 2", with({{5, 0x02}}), [](Appearance& a) { a.pet = ItemCode{13, 2}; }},
      {"pet code 3 with A10 bit 0", with({{5, 0x03}, {10, 0x01}}), [](Appearance& a) { a.pet = ItemCode{13, 3}; }},
      {"wings and pet code 3 with nothing further", with({{5, 0x0F}}),
       [](Appearance& a) {
         // A5 packs two codes: 0x0F is wings code 3 in bits 2 and 3, and pet code 3 in bits 0 and
         // 1. Code 3 only says that another byte names the item: A9 or A16 for wings, A10 for the
         // pet. Those are zero here, so both are absent.
         a.wings.reset();
         a.pet.reset();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Appearance expected = zero_appearance();
    c.change(expected);
    // Compared inside EXPECT_TRUE, so a failure does not print the two values; the trace with the
    // row's name tells which one broke.
    EXPECT_TRUE(decode_appearance(c.bytes) == expected);
  }
}

TEST(Appearance, WeaponSummaryFollowsTheMerleRule) {
  // The left hand decodes to group 5 (0xA0 >> 5) with index 5, and class byte 0x80 turns that into
  // group 13. The table above shows class A0 keeping group 5 for the same bytes. The right hand is
  // 0x20 >> 5 = 1 with index 3, and the rule leaves it alone.
  const Appearance a = decode_appearance(with({{0, 0x80}, {1, 0x03}, {2, 0x05}, {12, 0x20}, {13, 0xA0}}));
  EXPECT_EQ(a.weapons().right_hand, (ItemCode{1, 3}));
  EXPECT_EQ(a.weapons().left_hand, (ItemCode{13, 5}));
  // With both hands absent the summary equals a default one, not item 0 of group 0.
  EXPECT_EQ(decode_appearance(with({{12, 0xF0}, {13, 0xF0}})).weapons(), WeaponSummary{});
}

}  // namespace
}  // namespace ovrid_client::proto::msg

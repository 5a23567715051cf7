// The decoder's layouts of the update service and the login flow, and bodies that match nothing;
// the other families' layouts have files of their own (decode_*_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec_fixtures.hpp"
#include "decode_case.hpp"
#include "hex.hpp"

namespace ovrid_client::proto::msg {
namespace {

using namespace fixtures;
using enum FrameKind;
using M = ServerMessage;
using test::from_hex;
using test::to_hex;

// The decoded value of OFFER below. Every number and fill byte differs, so fields read from the
// wrong place do not match; a change here needs the same change there.
UpdateOffer offer() {
  UpdateOffer o;
  o.version = {1, 2, 3};
  o.id = 1;
  o.size = 4096;
  o.sha256.fill(0x11);
  o.raw_size = 8192;
  o.raw_sha256.fill(0x22);
  o.chunk_size = 1024;
  o.sig.fill(0x33);
  return o;
}
// The byte order is mixed: the id 01000000 is little-endian and gives 1, while the version parts,
// both sizes and the chunk size are big-endian, so 00001000 is 4096 and 0400 is 1024. Two hex
// digits make a byte, which is why the row that is one byte short cuts two characters from this
// string.
const std::string OFFER = "fa 01 01 0001 0002 0003 01000000 00001000" + repeat("11", 32) + "00002000" +
                          repeat("22", 32) + "0400" + repeat("33", 64);

// The level 9001 is little-endian, 0x0190 or 400. The class byte 20 comes before the run of
// counting bytes, whose values show at once when a copy starts at the wrong position.
const std::string CHARACTER_RECORD = "01" + ABC + "00 9001 00 20 0102030405060708090a0b0c0d0e0f101112";
// After the seven bytes of head and position come 46 bytes of figures, little-endian: 00000100 is
// 0x10000 and 40420f00 is 1000000. The runs of zeros stand for bytes that do not appear in the
// expected figures, and they must keep their length or the later numbers shift.
const std::string WORLD_FIGURES = "00f303 0a 14 02 05  00000100 00000000 0500 1000 1100 1200 1300 6400 c800 3200 6400" +
                                  zeros(10) + "40420f00" + zeros(6);

// The name field "abc" as it travels.
constexpr NameField ABC_FIELD{0x61, 0x62, 0x63};

CharacterEntry listed_character() {
  CharacterEntry entry{1, "abc", 400, 0x20, {}, ABC_FIELD};
  for (std::uint8_t i = 0; i < entry.look.size(); ++i) entry.look[i] = static_cast<std::uint8_t>(i + 1);
  return entry;
}

// The command is a parameter because it may be missing on the wire: a body that ends after the
// figures decodes to 0, and one with 0700 added decodes to 7.
CharacterFigures world_figures(std::uint16_t command) {
  return {0x10000, 5, 16, 17, 18, 19, 100, 200, 50, 100, 1000000, command};
}

TEST(DecodeMessage, EveryUpdateAndLoginLayout) {
  using Kind = M::UpdateAnswer::Kind;
  // C3 and C4 bodies carry one leading byte before the head, so F3 is the second byte there and
  // the first in C1 and C2. A body that matches nothing becomes Unknown with the frame kind as 0
  // to 3 and the head, or head 0 if there is none. Lists stop at the last whole record: the
  // character list announces five, holds two and a stray three bytes, and gives two. A world entry
  // with only 39 bytes after the position is still accepted, without figures.
  expect_each_decodes({
      // Update service.
      {"update answer without a build", C2, "fa 01 00 0000 0002 0003", M::UpdateAnswer{Kind::NoBuild, UpdateVersion{0, 2, 3}, {}}},
      {"update answer with nothing ignores the rest", C2, "fa 01 02 0001 0002 0003", M::UpdateAnswer{Kind::NothingNew, {}, {}}},
      {"update answer with a version only", C2, "fa 01 03 0001 0002 0003", M::UpdateAnswer{Kind::NotABuild, UpdateVersion{1, 2, 3}, {}}},
      {"update offer", C2, OFFER, M::UpdateAnswer{Kind::Offered, UpdateVersion{1, 2, 3}, offer()}},
      {"update offer ignores bytes beyond it", C2, OFFER + "ee", M::UpdateAnswer{Kind::Offered, UpdateVersion{1, 2, 3}, offer()}},
      {"update offer one byte short", C2, OFFER.substr(0, OFFER.size() - 2), M::Unknown{1, 0xFA}},
      {"update answer of kind 4", C2, "fa 01 04 0001 0002 0003", M::Unknown{1, 0xFA}},
      {"update answer of 8 bytes", C2, "fa 01 00 0001 0002 00", M::Unknown{1, 0xFA}},
      {"update chunk", C2, "fa 02 00 01000000 00001000 aabb", M::UpdateChunk{0, 1, 4096, {0xAA, 0xBB}}},
      {"update chunk without data", C2, "fa 02 01 01000000 00001000", M::UpdateChunk{1, 1, 4096, {}}},
      {"update chunk asking to wait", C2, "fa 02 02 01000000 00001000 01f4", M::UpdateChunk{2, 1, 4096, {0x01, 0xF4}}},
      {"update sub code 3", C2, "fa 03 00 01000000 00001000", M::Unknown{1, 0xFA}},
      {"update head in a C1 frame", C1, "fa 01 00 0000 0002 0003", M::Unknown{0, 0xFA}},

      // Login flow.
      {"greeting", C1, "f1 00 00 1234", M::Greeting{0x1234}},
      {"login result", C1, "f1 01 03", M::LoginResult{3}},
      {"login sub code 2", C1, "f1 02 03", M::Unknown{0, 0xF1}},
      {"character list takes whole records", C1, "f3 00 0000 05" + CHARACTER_RECORD + CHARACTER_RECORD + "010203",
       M::CharacterList{{listed_character(), listed_character()}}},
      {"character created", C1, "f3 01 01" + ABC + "02 0a00 40",
       M::CharacterCreated{1, M::CharacterCreated::Character{"abc", 2, 10, 0x40, ABC_FIELD}}},
      {"character created in a short body", C1, "f3 01 01" + ABC + "02 0a00", M::CharacterCreated{1, {}}},
      {"character not created", C1, "f3 01 00" + ABC + "02 0a00 40", M::CharacterCreated{0, {}}},
      {"character deleted", C1, "f3 02 01", M::CharacterDeleted{1}},
      {"world entered without figures", C3, "00f303 0a 14 02 05" + zeros(39), M::WorldEntered{10, 20, 2, Facing::South, {}}},
      {"world entered with figures, no command", C3, WORLD_FIGURES, M::WorldEntered{10, 20, 2, Facing::South, world_figures(0)}},
      {"world entered with the command", C3, WORLD_FIGURES + "0700", M::WorldEntered{10, 20, 2, Facing::South, world_figures(7)}},
      {"character list return", C3, "00 f1 02 01", M::CharacterListReturn{}},
      {"echo of our own logout", C3, "00 f1 02 00", M::Unknown{2, 0xF1}},

      // Nothing to match.
      {"empty C1", C1, "", M::Unknown{0, 0}},
      {"C3 with only the leading byte", C3, "00", M::Unknown{2, 0}},
      {"C2 head FF", C2, "ff 00", M::Unknown{1, 0xFF}},
      {"C4 F3 with another sub code", C4, "00 f3 11 00", M::Unknown{3, 0xF3}},
  });
}

TEST(DecodeMessage, ListRecordsCarryTheSlotAndSevenRawBytes) {
  // After the leading byte, the head F3 10 and a count of 1 come the slot 07 and the seven raw
  // item bytes.
  const ServerMessage decoded = decode_message(C4, from_hex("00 f3 10 01 07 0f 07 ff 01 02 93 44"));
  const auto* list = decoded.get_if<M::InventoryList>();
  // Stops the test if another message was decoded, since the lines below go through this pointer.
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->items.size(), 1u);
  const ItemRecord& item = list->items[0];
  EXPECT_EQ(item.slot, 7);
  // The group comes from the high half of the sixth raw byte, 93, which gives 9. The index is the
  // first byte, 0f or 15.
  EXPECT_EQ(item.code(), (ItemCode{9, 15}));
  EXPECT_EQ(item.level, 0);  // I1 = 07: option bits only
  EXPECT_EQ(item.durability, 0xFF);
  EXPECT_EQ(item.excellent_bits(), 0x01);
  EXPECT_EQ(item.harmony(), 0x44);
  // The raw bytes are kept unchanged beside the decoded fields, and the slot is not among them.
  EXPECT_EQ(to_hex(item.raw), "0f 07 ff 01 02 93 44");
}

TEST(DecodeMessage, CharacterEntryGivesTheAppearanceBytes) {
  const auto bytes = listed_character().appearance_bytes();
  // The appearance is the class byte 20 followed by the look bytes, 18 in all, so look byte 01
  // lands at position 1. This is the layout that decode_appearance reads, with the class at
  // position 0.
  EXPECT_EQ(to_hex(bytes), "20 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11");
}

}  // namespace
}  // namespace ovrid_client::proto::msg

// The decoder's layouts of the objects in view, the notices and the chat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec_fixtures.hpp"
#include "decode_case.hpp"

namespace ovrid_client::proto::msg {
namespace {

using namespace fixtures;
using enum FrameKind;
using M = ServerMessage;

// One record of 44 bytes. The id 8005 comes out as 5 without its top bit, and the direction byte
// f3 as 3 without its upper half. The 20 in the fifth byte is returned as a field of its own,
// beside an appearance that is all zero.
const std::string PLAYER_RECORD = "8005 0000 20" + zeros(17) + zeros(6) + ABC + "0a 14 f3 000000";

// The count byte is an upper limit: the player and monster rows announce two records, hold one,
// and yield one entry. The top bit of an id is dropped for objects in view and for ground items
// gone, but kept in the gone and moved rows, so 8123 stays 0x8123 there. Equipment byte 23 holds
// slot 2 and level code 3, which shows as level 7.
TEST(DecodeMessage, EveryViewAndChatLayout) {
  // Ground money skips a byte: of 0f 01 02 03 04 the amount takes 01, 02 and 04, giving 0x010204.
  // A terrain cell such as 0a0b becomes a rectangle with both corners at 10, 11, so cells and
  // rectangles share one result type. Notice text ends at the first zero or at the end of the
  // body, so the ee behind the banner's zero is not read.
  expect_each_decodes({
      // Objects in view.
      {"object action", C1, "18 0005 0b 78", M::ObjectAction{5, 3, 0x78}},
      {"equipment changed", C1, "25 0005 07 23 00 01 00 50 00", M::EquipmentChanged{5, EquipmentLook{2, ItemCode{5, 7}, 7, true}}},
      {"equipment level code 9 shows level 0", C1, "25 0005 07 29 00 00 00 50 00",
       M::EquipmentChanged{5, EquipmentLook{2, ItemCode{5, 7}, 0, false}}},
      {"equipment slot emptied keeps its slot", C1, "25 0005 ff 30 00 00 00 f0 00",
       M::EquipmentChanged{5, EquipmentLook{3, std::nullopt, 0, false}}},
      {"players in view", C2, "12 02" + PLAYER_RECORD,
       M::PlayersInView{{PlayerEntry{"abc", zero_appearance(), 5, 10, 20, 3, 0x20}}}},
      {"monsters in view", C2, "13 02 8007 012c" + zeros(6) + "0a 14" + zeros(4), M::MonstersInView{{MonsterEntry{7, 300, 10, 20}}}},
      {"summons in view", C2, "1f 01 8007 012c" + zeros(6) + "0a 14 00" + ABC + "00",
       M::SummonsInView{{SummonEntry{7, true, 300, 10, 20, "abc"}}}},
      {"object died", C1, "17 0005", M::ObjectDied{5}},
      {"ground items: money and an item", C2, "20 02 8009 0a 14 0f 01 02 03 04 e0 00  000a 0b 0c 0f 08 10 00 00 d0 00",
       M::GroundItemsInView{{GroundItemEntry{9, true, 10, 20, Money{0x010204}},
                             GroundItemEntry{10, false, 11, 12, ItemRecord{0, 13, 15, 1, 0x10, {0x0f, 0x08, 0x10, 0, 0, 0xd0, 0}}}}}},
      {"ground items gone drop the flag", C2, "21 01 8123", M::GroundItemsGone{{0x0123}}},
      {"objects gone keep the top bit", C1, "14 02 8123 0005", M::ObjectsGone{{0x8123, 5}}},
      {"object moved keeps the top bit", C1, "d7 8005 0a 14", M::ObjectMoved{0x8005, 10, 20}},
      {"player state", C1, "f3 08 0005 02", M::PlayerState{5, 2}},
      {"monster owner", C1, "fb 01 0007 0000" + ABC, M::MonsterOwner{7, "abc"}},
      {"life bar without life", C1, "fb 02 0007 012c 32", M::LifeBar{7, 300, 50, 0}},
      {"life bar with life", C1, "fb 02 0007 012c 32 010000", M::LifeBar{7, 300, 50, 65536}},
      {"terrain rectangles", C1, "46 00 04 01 02 01020304 05060708", M::TerrainChange{{{1, 2, 3, 4}, {5, 6, 7, 8}}, 4, false, true}},
      {"terrain rectangles set", C1, "46 00 04 02 00", M::TerrainChange{{}, 4, false, false}},
      {"terrain cells", C1, "46 01 04 02 02 0a0b 0c0d ff", M::TerrainChange{{{10, 11, 10, 11}, {12, 13, 12, 13}}, 4, true, true}},

      // Notices and chat.
      {"server notice without terminating zero", C1, "0d 01" + zeros(9) + "6869", M::ServerNotice{1, "hi"}},
      {"banner notice", C1, "0d 0a 01 000000 ff8010 00 03 6869 00ee", M::BannerNotice{"hi", {0xFF, 0x80, 0x10}, 3}},
      {"chat", C1, "00" + ABC + "6869 00ff", M::Chat{"abc", "hi"}},
      {"whisper", C1, "02" + BOB + "796f", M::Whisper{"bob", "yo"}},
      {"keep-alive echo", C1, "0e 04030201", M::KeepAliveEcho{0x01020304}},
  });
}

}  // namespace
}  // namespace ovrid_client::proto::msg

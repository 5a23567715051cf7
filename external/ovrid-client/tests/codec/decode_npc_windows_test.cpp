// The decoder's layouts of the items and the NPC windows.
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

// Each row holds a name, the frame kind, the body in hex and the message it must decode to; spaces
// in the hex only group the bytes. C3 and C4 bodies put a 00 before the head code, while C1 and C2
// bodies start with the code. Byte order differs by message: picked-up money is big-endian, so
// 00010000 is 65536, but a sale is little-endian, so 40420f00 is 1000000.
TEST(DecodeMessage, EveryItemAndNpcWindowLayout) {
  // What a short body gives depends on the message. A purchase with six of the seven item bytes is
  // Unknown, a mix result with six keeps its result but has no item, and a sale with three of four
  // money bytes reads as refused. The inventory row announces three records but holds two and four
  // stray bytes, so two items come out. The event rows turn 12 into 1 and 13 into 2, with the
  // values filled up or cut to six.
  expect_each_decodes({
      // Items and NPC windows.
      {"picked up nothing", C3, "00 22 ff", M::PickUpResult{M::PickUpResult::Nothing{}}},
      {"picked up money, big-endian", C3, "00 22 fe 00010000", M::PickUpResult{Money{65536}}},
      {"money pick-up one byte short", C3, "00 22 fe 000100", M::Unknown{2, 0x22}},
      {"picked up an item", C3, "00 22 0c" + ITEM, M::PickUpResult{item_in(12)}},
      {"inventory takes whole records", C4, "00 f3 10 03 0c" + ITEM + "0d" + ITEM + "01020304",
       M::InventoryList{{item_in(12), item_in(13)}}},
      {"item removed", C1, "28 0c", M::ItemRemoved{12}},
      {"durability changed", C1, "2a 0c 05", M::DurabilityChanged{12, 5}},
      {"item changed", C1, "f3 14 0c" + ITEM, M::ItemChanged{item_in(12)}},
      {"shop list", C2, "31 00 01 02" + ITEM, M::NpcItemList{{item_in(2)}}},
      {"warehouse list", C2, "31 02 01 02" + ITEM, M::NpcItemList{{item_in(2)}}},
      {"mix box list", C2, "31 03 01 02" + ITEM, M::MixBoxItemList{{item_in(2)}}},
      {"trainer box list", C2, "31 05 01 02" + ITEM, M::TrainerBoxItemList{{item_in(2)}}},
      {"npc answer", C3, "00 30 02", M::NpcAnswer{2}},
      {"npc event answer padded", C3, "00 30 12 010203", M::NpcEventAnswer{1, {1, 2, 3, 0, 0, 0}}},
      {"npc event answer cut to 6", C3, "00 30 13 01020304050607", M::NpcEventAnswer{2, {1, 2, 3, 4, 5, 6}}},
      {"mix result with an item", C1, "86 01" + ITEM, M::MixResult{1, item_in(0)}},
      {"mix result with all FF", C1, "86 01 ffffffffffffff", M::MixResult{1, {}}},
      {"mix result of 8 bytes", C1, "86 01 05 78 20 3f 00 30", M::MixResult{1, {}}},
      {"buy refused", C1, "32 ff", M::BuyResult{}},
      {"bought", C1, "32 0c" + ITEM, M::BuyResult{item_in(12)}},
      {"bought, one byte short", C1, "32 05 057820300030", M::Unknown{0, 0x32}},
      {"sold", C1, "33 01 40420f00", M::SellResult{1000000}},
      {"sold in a short body is refused", C1, "33 01 40420f", M::SellResult{}},
      {"sell refused", C1, "33 00 40420f00", M::SellResult{}},
      {"repair result", C1, "34 00 10270000", M::RepairResult{10000}},
      {"warehouse zen", C1, "81 01 10270000 204e0000", M::WarehouseZenResult{10000, 20000}},
      {"warehouse sub code 0", C1, "81 00 10270000 204e0000", M::Unknown{0, 0x81}},
      {"item move result", C3, "00 24 02 05", M::ItemMoveResult{2, 5}},
      {"npc talk text", C1, "f3 40 0c00", M::NpcTalkText{12}},
  });
}

}  // namespace
}  // namespace ovrid_client::proto::msg

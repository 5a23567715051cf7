// The server's reading of every request, against the builders that write them: what a builder
// puts in, the reader gives back, through the cipher's zero padding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hex.hpp"
#include "incoming_requests.hpp"
#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_client::test {
namespace {

namespace msg = proto::msg;
using proto::FrameKind;

// One round trip: the body a builder wrote and the request the reader must make of it. The kind
// travels beside the body because builders return bytes without it, and the reader accepts a head
// only in its own kind.
struct Case {
  std::string name;
  FrameKind kind;
  msg::RequestBody body;
  // Holds the reader's form of the values, which may differ from the builder's arguments: a Facing
  // or Stat comes back as a plain number.
  incoming::Request read;
};

// C3 and C4 plain texts reach the server padded with zeros to whole cipher blocks; the C4 writer
// puts the leading byte before the body itself.
ClientFrame frame_of(FrameKind kind, msg::RequestBody body) {
  // Only C4 needs this, as the builders of C3 bodies write the leading 00 themselves. It has to
  // come before the padding, because the extra byte counts towards the block length.
  if (kind == FrameKind::C4) body.insert(body.begin(), 0x00);
  // Rounds the length up to a multiple of 8: the keep-alive body of 11 bytes becomes 16, and a
  // body of 8 stays 8. C1 bodies keep their exact length. The reader must therefore accept zeros
  // after the last field.
  if (kind == FrameKind::C3 || kind == FrameKind::C4) body.resize((body.size() + 7) / 8 * 8, 0);
  return {kind, std::move(body)};
}

// An item in its seven wire bytes. The level sits three bits up in the second byte, so 7 << 3 is
// 0x38, and the upper half of the sixth byte holds the group, here 0. The short item move further
// down carries these same bytes, 05 38 1e 01 00 00 00.
msg::ItemBytes sword() { return {5, 7 << 3, 30, 1, 0, 0 << 4, 0}; }

// Builds every row anew, calling the builder on the left and writing the expected request by hand
// on the right. A new request needs a row here, since nothing checks that the table is complete.
std::vector<Case> cases() {
  using namespace incoming;
  // Chat builders take text that is already GBK, while the reader returns UTF-8, so the last two
  // bytes come back as one character of three bytes.
  const std::vector<std::uint8_t> hello{'h', 'i', ' ', 0xC4, 0xE3};  // "hi 你"
  // Steps travel two to a byte. An odd number leaves half a byte unused, so the reader must go by
  // the count sent with them and not take the filler for a fourth step.
  const std::vector<std::uint8_t> steps{2, 3, 4};
  // The second id has two different bytes, so reading it in the wrong order would give 0x0302 and
  // fail.
  const std::vector<ObjectId> targets{0x0101, 0x0203};
  msg::GuildMark mark{};
  // Cells run from 0 to 15 and start again, so each fits in four bits and neighbours always
  // differ; two swapped cells would change the packed mark.
  for (std::size_t i = 0; i < mark.size(); ++i) mark[i] = static_cast<std::uint8_t>(i % 16);
  constexpr auto C3 = FrameKind::C3;
  // Some expected values are converted, not copied. Ticket slots count from 12, so slot 3 of the
  // square reads as 15 and slot 0 of the castle as 12. A repair without a slot comes back as
  // nullopt, and so do an area skill and a pet order without a target. The last two arguments of a
  // letter have no field in the request that is read.
  return {
      {"keep-alive", C3, msg::build_keepalive(0x01020304), Keepalive{0x01020304}},
      {"character list", FrameKind::C1, msg::build_character_list_request(), CharacterListRequest{}},
      {"create", FrameKind::C1, msg::build_create_character("英雄", 2), CreateCharacter{"英雄", 2}},
      {"delete", FrameKind::C1, msg::build_delete_character("Hero"), DeleteCharacter{"Hero"}},
      {"enter", FrameKind::C1, msg::build_enter_world("Hero"), EnterWorld{"Hero"}},
      {"leave", C3, msg::build_leave_to_character_list(), LeaveToCharacterList{}},
      {"logout", C3, msg::build_logout(), Logout{}},
      {"add point", FrameKind::C1, msg::build_add_point(msg::Stat::Energy), AddPoint{3}},
      {"say", FrameKind::C1, msg::build_say("Hero", hello), Say{"Hero", "hi 你"}},
      {"whisper", FrameKind::C1, msg::build_whisper("Aria", hello), Whisper{"Aria", "hi 你"}},
      {"face", FrameKind::C1, msg::build_face(msg::Facing::SouthWest), Face{6}},
      {"walk", FrameKind::C1, msg::build_walk(100, 120, steps), Walk{100, 120, steps}},
      {"walk on the spot", FrameKind::C1, msg::build_walk(100, 120, {}), Walk{100, 120, {}}},
      {"teleport", C3, msg::build_teleport(140, 136), Teleport{140, 136}},
      {"gate", C3, msg::build_gate_move(17), GateMove{17}},
      {"pick up", C3, msg::build_pick_up(0x0201), PickUp{0x0201}},
      {"attack", FrameKind::C1, msg::build_attack(0x0100, 5), Attack{0x0100, 5}},
      {"skill on target", C3, msg::build_skill_on_target(19, 0x0100), SkillOnTarget{19, 0x0100}},
      {"multi-hit", C3, msg::build_multi_hit(9, 131, 129, targets), MultiHit{9, 131, 129, targets}},
      {"area skill aimed", C3, msg::build_area_skill(41, 131, 129, 3, 0x0100), AreaSkill{41, 131, 129, 3, 0x0100}},
      {"area skill", C3, msg::build_area_skill(41, 131, 129, 3, std::nullopt), AreaSkill{41, 131, 129, 3, {}}},
      {"pet attack", FrameKind::C1, msg::build_pet_command(msg::PetOrder::AttackTarget, 0x0100),
       PetCommand{3, 0x0100}},
      {"pet follow", FrameKind::C1, msg::build_pet_command(msg::PetOrder::Follow, std::nullopt), PetCommand{0, {}}},
      {"pet info", FrameKind::C1, msg::build_pet_info_request(4, 9), PetInfoRequest{4, 9}},
      {"item move", C3, msg::build_item_move(0, 20, sword(), 2, 7), ItemMove{0, 20, sword(), 2, 7}},
      {"use", C3, msg::build_use_item(12), UseItem{12, 0}},
      {"use on", C3, msg::build_use_item_on(13, 14), UseItem{13, 14}},
      {"npc talk", C3, msg::build_npc_talk(0x0110), NpcTalk{0x0110}},
      {"close npc", FrameKind::C1, msg::build_close_npc(), CloseNpc{}},
      {"buy", C3, msg::build_buy(2), Buy{2}},
      {"sell", C3, msg::build_sell(20), Sell{20}},
      {"repair one", C3, msg::build_repair(20, 1), Repair{20, 1}},
      {"repair all", C3, msg::build_repair(std::nullopt, 0), Repair{std::nullopt, 0}},
      {"deposit", FrameKind::C1, msg::build_warehouse_zen(true, 70'000), WarehouseZen{true, 70'000}},
      {"withdrawal", FrameKind::C1, msg::build_warehouse_zen(false, 5), WarehouseZen{false, 5}},
      {"close warehouse", FrameKind::C1, msg::build_close_warehouse(), CloseWarehouse{}},
      {"mix", FrameKind::C1, msg::build_mix(33), Mix{33}},
      {"close chaos machine", FrameKind::C1, msg::build_close_chaos_machine(), CloseChaosMachine{}},
      {"enter square", FrameKind::C1, msg::build_enter_square(1, 3), EnterSquare{1, 15}},
      {"event question", FrameKind::C1, msg::build_event_entry_question(0, 4), EventEntryQuestion{0, 4}},
      {"enter castle", FrameKind::C1, msg::build_enter_castle(2, 0), EnterCastle{2, 12}},
      {"trade request", C3, msg::build_trade_request(0x0120), TradeRequest{0x0120}},
      {"trade answer", FrameKind::C1, msg::build_trade_answer(true), TradeAnswer{true}},
      {"trade zen", FrameKind::C1, msg::build_trade_zen(0x01020304), TradeZen{0x01020304}},
      {"trade ok", C3, msg::build_trade_ok(1), TradeOk{true}},
      {"trade ok withdrawn", C3, msg::build_trade_ok(0), TradeOk{false}},
      {"trade cancel", C3, msg::build_trade_cancel(), TradeCancel{}},
      {"party request", C3, msg::build_party_request(0x0120), PartyRequest{0x0120}},
      {"party answer", C3, msg::build_party_answer(false), PartyAnswer{false}},
      {"party list", FrameKind::C1, msg::build_party_list_request(), PartyListRequest{}},
      {"party removal", FrameKind::C1, msg::build_party_removal(2), PartyRemoval{2}},
      {"guild join", FrameKind::C1, msg::build_guild_join_request(0x0121), GuildJoinRequest{0x0121}},
      {"guild join answer", FrameKind::C1, msg::build_guild_join_answer(true, 0x0121), GuildJoinAnswer{true, 0x0121}},
      {"guild members", FrameKind::C1, msg::build_guild_members_request(), GuildMembersRequest{}},
      {"guild master answer", FrameKind::C1, msg::build_guild_master_answer(true), GuildMasterAnswer{true}},
      {"create guild", FrameKind::C1, msg::build_create_guild("青岚", mark), CreateGuild{"青岚", msg::pack_guild_mark(mark)}},
      {"guild info", FrameKind::C1, msg::build_code66(70'000), GuildInfoRequest{70'000}},
      {"friend list", FrameKind::C1, msg::build_friend_list_request(), FriendListRequest{}},
      {"add friend", FrameKind::C1, msg::build_add_friend("Aria"), AddFriend{"Aria"}},
      {"friend answer", FrameKind::C1, msg::build_friend_answer(true, "Aria"), FriendAnswer{true, "Aria"}},
      {"delete friend", FrameKind::C1, msg::build_delete_friend("Aria"), DeleteFriend{"Aria"}},
      {"letter", FrameKind::C4, msg::build_letter(7, "Aria", "问候", "你好，Aria", 0, 0), Letter{7, "Aria", "问候", "你好，Aria"}},
      {"empty letter", FrameKind::C4, msg::build_letter(8, "Aria", "", "", 0, 0), Letter{8, "Aria", "", ""}},
      {"read letter", FrameKind::C1, msg::build_read_letter(300), ReadLetter{300}},
      {"delete letter", FrameKind::C1, msg::build_delete_letter(300), DeleteLetter{300}},
      {"letter list", FrameKind::C1, msg::build_letter_list_request(), LetterListRequest{}},
      {"update query", FrameKind::C1, msg::build_update_query({0, 2, 3}, "windows-x86_64"),
       UpdateQuery{{0, 2, 3}, "windows-x86_64"}},
      {"update chunk", FrameKind::C1, msg::build_update_chunk_request(1, 4096), UpdateChunkRequest{1, 4096}},
  };
}

// Covers builder and reader together, so a mistake they share would pass here; the builders' exact
// bytes are compared with fixed hex in the request builder tests.
TEST(IncomingRequests, ReadBackWhatEachBuilderWrites) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const auto read = incoming::read(frame_of(c.kind, c.body));
    // Has to be an ASSERT, as the lines below dereference the result. It leaves the whole test, so
    // the rows after a failing one do not run.
    ASSERT_TRUE(read.has_value());
    // Compares which kind of request was read before comparing its values. If this line passes and
    // the next fails, the head was recognised but a field was misread.
    EXPECT_EQ(read->index(), c.read.index()) << incoming::name_of(*read);
    // The comparison sits inside EXPECT_TRUE, so a failure reports the request's name and not its
    // two values.
    EXPECT_TRUE(*read == c.read) << incoming::name_of(*read);
  }
}

// Bodies one byte short of what their reader needs, and heads in a frame kind that does not
// carry them, read as nothing.
TEST(IncomingRequests, ReadNothingFromAShortBodyOrAnotherKind) {
  // The first two rows have no head at all: an empty body, and a C3 body with only its leading 00.
  // The last two are whole requests in the wrong kind, and the pet command fails on its sub code
  // 01, where the builder writes 00.
  const struct {
    FrameKind kind;
    std::string hex;
  } rows[] = {
      {FrameKind::C1, ""},
      {FrameKind::C3, "00"},
      {FrameKind::C1, "00 48 65 72 6f 00 00 00 00 00"},       // say without the speaker's whole field
      {FrameKind::C1, "d9 01 00 78"},                          // attack without its direction
      {FrameKind::C3, "00 24 00 14 05 38 1e 01 00 00 00 02"},  // item move without its target slot
      {FrameKind::C3, "00 1e 29 83 81 03 00 00 01"},           // area skill with half a target
      {FrameKind::C1, "3a 00 01 02 03"},                       // trade zen with three bytes of four
      {FrameKind::C1, "fa 01 00 00 00 02 00"},                 // update query without its platform's length
      {FrameKind::C1, "f3 01 48 65 72 6f 00 00 00 00 00 00"},  // create without its class
      {FrameKind::C1, "a7 01 03 01 00"},                       // a pet command with another sub code
      {FrameKind::C1, "22 01 02"},                             // a pick-up is a C3 request
      {FrameKind::C3, "00 d7 82 82 00"},                       // a walk is a C1 request
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.hex);
    // The bytes go to the reader directly and not through frame_of. Its padding would supply the
    // missing bytes of the C3 rows: the item move of 12 bytes would grow to 16 and read as a move
    // to slot 0.
    EXPECT_FALSE(incoming::read({row.kind, from_hex(row.hex)}).has_value());
  }
}

}  // namespace
}  // namespace ovrid_client::test

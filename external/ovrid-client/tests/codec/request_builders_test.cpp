/*
 * Compares the body each request builder writes with hex written by hand, and checks the two GBK
 * helpers for names and text lengths. every_builder calls the builders and pairs each result with
 * its expected bytes, and one test walks that table. Because the expected side does not come from
 * the reader, a wrong byte order or field size shows here even if the reader makes the same
 * mistake. The bodies are as the builders return them, before any padding.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "codec_fixtures.hpp"
#include "hex.hpp"
#include "ovrid_client/proto/msg/gbk_field.hpp"
#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_client::proto::msg {
namespace {

using namespace fixtures;
using test::from_hex;
using test::to_hex;

// The builder has already run when a row exists, so a builder that throws stops the whole table
// and not just its own row.
struct Built {
  std::string name;
  RequestBody body;
  // Spacing is free, since the hex is parsed before it is compared; the rows use it to set fields
  // apart.
  std::string hex;
};

// Chat text is passed as bytes without an end mark; the builders add the closing 00 seen in the
// say and whisper rows.
const std::vector<std::uint8_t> HI{'h', 'i'};

// Byte order is fixed per field: object ids and trade zen are big-endian, warehouse zen, letter
// ids and letter lengths little-endian. Bodies meant for C3 frames start with 00, the others with
// their head code, and the letter too, although it travels as C4.
std::vector<Built> every_builder() {
  // Seven different values, so an item byte that is lost or out of place changes the item move
  // body.
  const ItemBytes item{1, 2, 3, 4, 5, 6, 7};
  const std::vector<ObjectId> two_targets{0x0102, 0x0304};
  // Gives 23 23 40 after the position. The first byte holds the first step, 2, above the count, 3;
  // then come all steps, two to a byte, as 2, 3, 4 and a filler 0.
  const std::vector<std::uint8_t> three_steps{2, 3, 4};
  // One step more than the four-bit count can hold. The builder sends 15, so the count byte is 1f,
  // followed by 15 ones and a filler 0.
  const std::vector<std::uint8_t> sixteen_steps(16, 1);
  // Limits are part of the rows: direction 10 in the attack is sent as 02, its low three bits, and
  // class 2 goes into the upper half of its byte as 20. A title of 33 bytes fills all 32 of its
  // field, leaving no closing zero. The update query writes its version as three big-endian 16-bit
  // numbers, then the platform's length, 0e for 14 characters, and cuts longer names to 64.
  return {
      {"say", build_say("abc", HI), "00" + ABC + "68 69 00"},
      {"whisper", build_whisper("bob", HI), "02" + BOB + "68 69 00"},
      {"keepalive", build_keepalive(0x01020304), "00 0e 00 04 03 02 01 ff ff ff ff"},
      {"face masks the direction", build_face(Facing{9}), "18 01 7a"},
      {"skill on target", build_skill_on_target(0x3A, 0x1234), "00 19 3a 12 34"},
      {"gate move", build_gate_move(5), "00 1c 05 00 00"},
      {"teleport", build_teleport(10, 20), "00 1c 00 0a 14"},
      {"multi hit", build_multi_hit(9, 1, 2, two_targets), "00 1d 09 01 02 00 02 0102 00 0304 00"},
      {"multi hit without targets", build_multi_hit(9, 1, 2, {}), "00 1d 09 01 02 00 00"},
      {"area skill", build_area_skill(9, 1, 2, 3, 0x0506), "00 1e 09 01 02 03 00 00 05 06 00"},
      {"area skill without target", build_area_skill(9, 1, 2, 3, std::nullopt), "00 1e 09 01 02 03 00 00 ff ff 00"},
      {"pick up", build_pick_up(0x0123), "00 22 01 23"},
      {"item move", build_item_move(0, 12, item, 2, 5), "00 24 00 0c 01 02 03 04 05 06 07 02 05"},
      {"use item", build_use_item(14), "00 26 0e 00"},
      {"use item on", build_use_item_on(14, 15), "00 26 0e 0f"},
      {"npc talk", build_npc_talk(0x0456), "00 30 04 56"},
      {"close npc", build_close_npc(), "31"},
      {"buy", build_buy(3), "00 32 03"},
      {"sell", build_sell(13), "00 33 0d"},
      {"repair a slot", build_repair(5, 1), "00 34 05 01"},
      {"repair without a slot", build_repair(std::nullopt, 0), "00 34 ff 00"},
      {"trade request", build_trade_request(0x0011), "00 36 00 11"},
      {"trade accepted", build_trade_answer(true), "37 01"},
      {"trade refused", build_trade_answer(false), "37 00"},
      {"trade zen is big-endian", build_trade_zen(0x01020304), "3a 00 01 02 03 04"},
      {"trade ok", build_trade_ok(1), "00 3c 01"},
      {"trade cancel", build_trade_cancel(), "00 3d"},
      {"party request", build_party_request(0x0022), "00 40 00 22"},
      {"party answer", build_party_answer(true), "00 41 01"},
      {"party list request", build_party_list_request(), "42"},
      {"party removal", build_party_removal(2), "43 02"},
      {"guild join request", build_guild_join_request(0x0033), "50 00 33"},
      {"guild join answer", build_guild_join_answer(true, 0x0044), "51 01 00 44"},
      {"guild members request", build_guild_members_request(), "52"},
      {"guild master answer", build_guild_master_answer(false), "54 00"},
      {"create guild", build_create_guild("guild", repeating_mark()), "55 00 67 75 69 6c 64 00 00 00" + MARK},
      {"create guild cuts the name to 8", build_create_guild("guildname", repeating_mark()),
       "55 00 67 75 69 6c 64 6e 61 6d" + MARK},
      {"create guild sends an unencodable name empty", build_create_guild("g\U0001F600", repeating_mark()),
       "55 00 00 00 00 00 00 00 00 00" + MARK},
      {"code66", build_code66(0x01020304), "66 00 04 03 02 01"},
      {"warehouse deposit", build_warehouse_zen(true, 0x0100), "81 00 00 01 00 00"},
      {"warehouse withdrawal", build_warehouse_zen(false, 0x0100), "81 01 00 01 00 00"},
      {"close warehouse", build_close_warehouse(), "82"},
      {"mix", build_mix(3), "86 03"},
      {"close chaos machine", build_close_chaos_machine(), "87"},
      {"enter square 1", build_enter_square(1, 0), "90 00 0c"},
      {"event entry question", build_event_entry_question(0, 5), "91 01 05"},
      {"enter castle", build_enter_castle(2, 3), "9a 02 0f"},
      {"pet command 3 with a target", build_pet_command(PetOrder::AttackTarget, 0x0102), "a7 00 03 01 02"},
      {"pet command 3 without a target", build_pet_command(PetOrder::AttackTarget, std::nullopt), "a7 00 03 ff ff"},
      {"pet command 1 ignores its target", build_pet_command(PetOrder::AttackAny, 0x0102), "a7 00 01 ff ff"},
      {"pet info request", build_pet_info_request(1, 2), "a9 00 01 02"},
      {"friend list request", build_friend_list_request(), "c0"},
      {"add friend", build_add_friend("bob"), "c1" + BOB},
      {"friend answer", build_friend_answer(true, "bob"), "c2 01" + BOB},
      {"delete friend", build_delete_friend("bob"), "c3" + BOB},
      {"letter", build_letter(0x01020304, "bob", "hi", "yo", 7, 8),
       "c5 04 03 02 01" + BOB + "68 69" + repeat("00", 30) + "07 08 02 00 79 6f"},
      {"letter with an empty body ends after the length", build_letter(1, "bob", "", "", 0, 0),
       "c5 01 00 00 00" + BOB + repeat("00", 32) + "00 00 00 00"},
      {"letter title of 33 bytes is cut to 32", build_letter(1, "bob", std::string(33, 'a'), "", 0, 0),
       "c5 01 00 00 00" + BOB + repeat("61", 32) + "00 00 00 00"},
      {"read letter", build_read_letter(0x0102), "c7 00 02 01"},
      {"delete letter", build_delete_letter(0x0102), "c8 00 02 01"},
      {"letter list request", build_letter_list_request(), "c9"},
      {"walk", build_walk(100, 120, three_steps), "d7 64 78 23 23 40"},
      {"walk without steps", build_walk(100, 120, {}), "d7 64 78 00"},
      {"walk sends at most 15 steps", build_walk(1, 2, sixteen_steps), "d7 01 02 1f 11 11 11 11 11 11 11 10"},
      {"attack", build_attack(0x0102, 10), "d9 01 02 78 02"},
      {"logout", build_logout(), "00 f1 02 00"},
      {"leave to character list", build_leave_to_character_list(), "00 f1 02 01"},
      {"character list request", build_character_list_request(), "f3 00"},
      {"create character", build_create_character("abc", 2), "f3 01" + ABC + "20"},
      {"create character class 15", build_create_character("abc", 15), "f3 01" + ABC + "f0"},
      {"delete character", build_delete_character("abc"), "f3 02" + ABC + "00 00 00 00 00 00 00 00 00 00"},
      {"enter world", build_enter_world("abc"), "f3 03" + ABC},
      {"add point", build_add_point(Stat::Command), "f3 06 04"},
      {"update query", build_update_query({0, 2, 3}, "windows-x86_64"),
       "fa 01 00 00 00 02 00 03 0e 77 69 6e 64 6f 77 73 2d 78 38 36 5f 36 34"},
      {"update query cuts the platform id to 64", build_update_query({1, 0, 0}, std::string(70, 'a')),
       "fa 01 00 01 00 00 00 00 40" + repeat("61", 64)},
      {"update chunk request", build_update_chunk_request(1, 4096), "fa 02 01 00 00 00 00 00 10 00"},
  };
}

TEST(RequestBuilders, BodiesByteForByte) {
  for (const Built& c : every_builder()) {
    SCOPED_TRACE(c.name);
    // Turning the expected hex into bytes and back removes its spacing, so both sides have the
    // same form, and a failure prints two readable strings.
    EXPECT_EQ(to_hex(c.body), to_hex(from_hex(c.hex)));
  }
}

// The field is ten bytes, filled up with zeros or cut. A name that fills it has no closing zero,
// so a reader must stop at the field's end as well.
TEST(GbkNameField, CutsAndPads) {
  struct Case {
    std::string name;
    std::string hex;
  };
  // In the last row the emoji becomes &#128512;, nine bytes, which leaves room for the a. The
  // guild builder treats such a name differently and sends its field empty.
  const Case cases[] = {
      {"abc", ABC},
      {"abcdefghijk", "61 62 63 64 65 66 67 68 69 6a"},
      // Five two-byte characters fill the field; a sixth is cut off.
      {"你好你好你", "c4e3 bac3 c4e3 bac3 c4e3"},
      {"你好你好你好", "c4e3 bac3 c4e3 bac3 c4e3"},
      // The cut may fall inside a character.
      {"a你好你好你", "61 c4e3 bac3 c4e3 bac3 c4"},
      // A character GBK cannot encode becomes a decimal reference before the cut.
      {"\U0001F600a", "26 23 31 32 38 35 31 32 3b 61"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(to_hex(gbk_name_field(c.name)), to_hex(from_hex(c.hex)));
  }
}

// Lengths are in GBK bytes, not characters or UTF-8 bytes, and nothing is cut: the emoji counts as
// the nine bytes of its reference.
TEST(GbkLen, CountsReplacements) {
  EXPECT_EQ(gbk_len(""), 0u);
  EXPECT_EQ(gbk_len("abc"), 3u);
  // Two characters of two bytes each; in UTF-8 the same text takes six.
  EXPECT_EQ(gbk_len("你好"), 4u);
  EXPECT_EQ(gbk_len("\U0001F600"), 9u);  // &#128512;
  // The stray byte is not valid UTF-8 and is replaced by U+FFFD, which GBK cannot encode either,
  // so its eight-byte reference is added to the one byte of the a.
  EXPECT_EQ(gbk_len("a\xFF"), 1u + 8u);  // a stray byte counts as &#65533;
}

}  // namespace
}  // namespace ovrid_client::proto::msg

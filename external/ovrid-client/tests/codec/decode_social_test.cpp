// The decoder's layouts of the party, the trade, the guilds, the friends and the letters.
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

// The health figures are little-endian: 32000000 is 50 and 64000000 is 100. The decoder adds a bar
// in tenths, here 50 * 10 / 100 = 5.
const std::string PARTY_MEMBER_HALF = ABC + "00 03 0a 14 0000 32000000 64000000";
// Both figures are the 32-bit maximum, so the bar must be 10. A product kept in 32 bits would
// wrap: 0xFFFFFFFF * 10 becomes 0xFFFFFFF6, and dividing that by 0xFFFFFFFF gives 0.
const std::string PARTY_MEMBER_HUGE = BOB + "00 01 02 03 0000 ffffffff ffffffff";
// A letter title fills a fixed 32-byte field: two bytes of text and 30 zeros, which must not show
// up in the decoded title.
const std::string TITLE_HI = "6869" + zeros(30);

// Party rows cover the edges of the health bar: a maximum of 0 gives 0 instead of a division by
// zero, and in the health message 25 splits into member 2 with 5 tenths, while 1f is member 1 with
// 15 cut to 10. The bytes 0102 after the last party member are ignored. A refused trade has no
// name both when the field is missing and when it is all zeros.
TEST(DecodeMessage, EverySocialLayout) {
  // Object ids are big-endian (0005 is 5), but letter ids, guild numbers and trade money are
  // little-endian (0500 is 5). A guild score of ffffffff is negative and shows as 0. A friend's
  // server byte ff means offline; 02 and 03 are online. The letter content announces f401, that is
  // 500 bytes, but only 100 follow, and the text is those 100.
  expect_each_decodes({
      // Party and trade.
      {"party list", C1, "42 00 03" + PARTY_MEMBER_HALF + PARTY_MEMBER_HUGE + "0102",
       M::PartyList{{PartyMember{"abc", 3, 10, 20, 50, 100, 5}, PartyMember{"bob", 1, 2, 3, 0xFFFFFFFF, 0xFFFFFFFF, 10}}}},
      {"party member without maximum", C1, "42 00 01" + BOB + "00 01 02 03 0000 05000000 00000000",
       M::PartyList{{PartyMember{"bob", 1, 2, 3, 5, 0, 0}}}},
      {"party left", C1, "43", M::PartyLeft{}},
      {"party health", C1, "44 02 25 1f", M::PartyHealth{{PartyHealthEntry{2, 5}, PartyHealthEntry{1, 10}}}},
      {"party invite", C1, "40 0005", M::PartyInvite{5}},
      {"trade asked", C3, "00 36" + ABC, M::TradeAsked{"abc"}},
      {"trade opened", C1, "37 01" + ABC + "9001", M::TradeOpened{"abc", 400}},
      {"trade refused without name", C1, "37 00", M::TradeRefused{}},
      {"trade refused by name", C1, "37 00" + ABC, M::TradeRefused{"abc"}},
      {"trade refused with a zero name", C1, "37 00" + zeros(10), M::TradeRefused{}},
      {"trade item added", C1, "39 03" + ITEM, M::TradeItemAdded{item_in(3)}},
      {"trade item removed", C1, "38 03", M::TradeItemRemoved{3}},
      {"trade zen accepted", C1, "3a 01", M::TradeZenAccepted{}},
      {"trade zen byte 0", C1, "3a 00", M::Unknown{0, 0x3A}},
      {"trade zen offered", C1, "3b 00 10270000", M::TradeZenOffered{10000}},
      {"trade ok pressed", C1, "3c 01", M::TradeOkState{true}},
      {"trade ok released", C1, "3c 00", M::TradeOkState{false}},
      {"trade completed", C1, "3d 01", M::TradeResult{true}},

      // Guilds.
      {"player guilds", C2, "65 01 07000000 80 0000 8005 000000", M::PlayerGuilds{{PlayerGuild{5, 7, true}}}},
      {"guild info", C1, "66 00 07000000 00 6775696c64000000" + zeros(8) + MARK,
       M::GuildInfo{7, "guild", repeating_mark()}},
      {"guild members with negative score", C2, "52 00 02 0000 ffffffff 00 6775696c6400000000 0000" + ABC + "00 85 80" + BOB + "00 03 00",
       M::GuildMembers{0, "guild", {GuildMember{"abc", true, 5, 0x80, true}, GuildMember{"bob", false, 3, 0, false}}}},
      {"guild members without a name", C2, "52 00 00 0000 64000000 00" + zeros(9) + "0000", M::GuildMembers{100, {}, {}}},
      {"guild left", C1, "5d 8005", M::GuildLeft{5}},
      {"guild master question", C1, "54", M::GuildMasterQuestion{}},
      {"guild create refused", C1, "55", M::GuildCreateRefused{}},
      {"guild create ended", C1, "56", M::GuildCreateEnded{}},
      {"guild join asked", C1, "50 0005", M::GuildJoinAsked{5}},
      {"guild join result", C1, "51 01", M::GuildJoinResult{1, 0}},

      // Friends and letters.
      {"friend list", C2, "c0 01 02 02" + ABC + "ff" + BOB + "03",
       M::FriendList{{1, 2}, {Friend{"abc", false, 0xFF}, Friend{"bob", true, 3}}}},
      {"friend added", C1, "c1 01" + ABC + "02", M::FriendAddResult{1, 0, "abc", 2, true}},
      {"friend added offline", C1, "c1 01" + ABC + "ff", M::FriendAddResult{1, 0, "abc", 0xFF, false}},
      {"friend asked", C1, "c2" + ABC, M::FriendAsked{"abc"}},
      {"friend deleted", C1, "c3 01" + ABC, M::FriendDeleted{true, "abc"}},
      {"friend status", C1, "c4" + ABC + "ff", M::FriendStatus{"abc", 0xFF, false}},
      {"letter send result", C1, "c5 01 04030201", M::LetterSendResult{1, 0x01020304}},
      {"letter received", C1, "c6 00 0500" + BOB + "31322f3231" + zeros(5) + "00 31373a3530000000" + zeros(11) + TITLE_HI + "02",
       M::LetterReceived{5, "bob", {"12/21", "17:50"}, "hi", 2, false, true}},
      {"letter content shorter than its length field", C2, "c7 0500 f401" + zeros(20) + repeat("61", 100),
       M::LetterContent{5, std::string(100, 'a')}},
      {"letter deleted", C1, "c8 01 0500", M::LetterDeleted{true, 5}},
  });
}

}  // namespace
}  // namespace ovrid_client::proto::msg

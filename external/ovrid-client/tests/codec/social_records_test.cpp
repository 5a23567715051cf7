/*
 * Pins two byte-level mappings of the social records: answer codes to their guild-join and
 * friend-add kinds, and guild marks to packed bytes and back.
 */
#include <gtest/gtest.h>

#include "codec_fixtures.hpp"
#include "hex.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"

namespace ovrid_client::proto::msg {
namespace {

TEST(AnswerKinds, GuildJoinAndFriendAdd) {
  struct Case {
    std::uint8_t code;
    std::uint8_t guild;
    std::uint8_t friend_kind;
  };
  // The two mappings part at codes 3 and 7, and codes from 8 up fall to a fixed kind, 6 for guilds
  // and 7 for friends.
  const Case cases[] = {{0, 1, 1}, {1, 0, 0}, {2, 2, 2}, {3, 6, 3}, {4, 4, 4},   {5, 5, 5},
                        {6, 6, 6}, {7, 3, 7}, {8, 6, 7}, {9, 6, 7}, {255, 6, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    EXPECT_EQ(guild_join_answer_kind(c.code), c.guild);
    EXPECT_EQ(friend_add_answer_kind(c.code), c.friend_kind);
  }
}

TEST(GuildMark, PacksTwoIndicesToAByteFirstHigh) {
  const GuildMark mark = fixtures::repeating_mark();
  EXPECT_EQ(test::to_hex(pack_guild_mark(mark)), test::to_hex(test::from_hex(fixtures::MARK)));
  EXPECT_EQ(unpack_guild_mark(pack_guild_mark(mark)), mark);
}

TEST(GuildMark, CutsIndicesToFourBits) {
  GuildMark mark{};
  // 0x1F keeps its low four bits, F, and 0x21 keeps 1; with the first index in the high half the
  // byte is 0xF1.
  mark[0] = 0x1F;
  mark[1] = 0x21;
  EXPECT_EQ(pack_guild_mark(mark)[0], 0xF1);
}

}  // namespace
}  // namespace ovrid_client::proto::msg

// The applier's own rules beside the event table: draining with lost events, the whisper partner
// list, the banner cap, the chat and whisper paths, friend answers, the welcome line after a
// teleport, the death sounds without a character, and sounds by distance.

#include <gtest/gtest.h>

#include "app/events/event_fixture.hpp"
#include "ovrid_client/sync/broadcast.hpp"

namespace ovrid_gui::app::testing {

using namespace vocab;
using effects::Overlays;

namespace {

using E = ClientEvent;
using ovrid_client::region::TilePos;

// Feeds events to the applier and checks what they leave behind: log lines, sounds, effects and
// the small records such as whisper partners and pending friend requests. This first test drains a
// broadcast channel, where a slow reader loses the oldest events; the others apply events directly
// to a test world. Cases that check whole logs or sound lists build a new world each time, since
// one world keeps everything applied to it.
TEST(Draining, LostEventsAreSkippedAndAClosedStreamEndsTheCall) {
  EventWorld world;
  // Room for four: of the ten events sent below, 0 to 5 are overwritten before the first read.
  auto [sender, receiver] = ovrid_client::sync::make_broadcast<ClientEvent>(4);
  for (int i = 0; i < 10; ++i) sender.send(E::Notice{std::to_string(i)});
  int contexts = 0;
  // Counts how often a context is asked for. Four calls for four delivered events show that each
  // gets a fresh one and that lost events cost none.
  const auto context_at = [&] {
    ++contexts;
    return world.context();
  };
  apply_pending_events(receiver, world.gui, context_at);
  EXPECT_EQ(world.lines(), (std::vector<std::string>{"6", "7", "8", "9"}));
  EXPECT_EQ(contexts, 4);

  apply_pending_events(receiver, world.gui, context_at);  // empty: nothing more
  EXPECT_EQ(world.log.size(), 4u);

  // An event sent before the sender goes away must still arrive. The second call then finds only
  // the closed stream and has to return without adding a line.
  sender.send(E::Notice{"last"});
  { auto gone = std::move(sender); }
  apply_pending_events(receiver, world.gui, context_at);  // the rest, then closed
  apply_pending_events(receiver, world.gui, context_at);
  EXPECT_EQ(world.log.size(), 5u);
}

// Eleven names against a cap of ten: p10 is in front, and p0, the oldest, is dropped.
TEST(Whispers, PartnersAreDistinctNewestFirstAndTen) {
  EventWorld world;
  for (int i = 0; i < 11; ++i) world.apply(E::Whisper{"p" + std::to_string(i), "hi"});
  ASSERT_EQ(world.whisper_partners.size(), WHISPER_PARTNER_CAP);
  EXPECT_EQ(world.whisper_partners.front(), "p10");
  EXPECT_EQ(world.whisper_partners.back(), "p1");  // p0 fell out

  // A known partner moves to the front instead of being added again, so nobody else falls out.
  world.apply(E::Whisper{"p5", "again"});
  EXPECT_EQ(world.whisper_partners.front(), "p5");
  EXPECT_EQ(std::ranges::count(world.whisper_partners, "p5"), 1);
  EXPECT_EQ(world.whisper_partners.size(), WHISPER_PARTNER_CAP);
}

TEST(Whispers, StarredTextSkipsThePartnersAndTheSound) {
  struct Case {
    std::string text;
    bool starred;
  };
  // The star is three bytes in UTF-8. The first two alone do not count, and neither does an empty
  // text, so the check must compare the whole character without reading past the end.
  const Case cases[] = {{"\xE2\x98\x85", true}, {"\xE2\x98\x85 系统", true}, {"\xE2\x98", false}, {"", false}};
  for (const Case& c : cases) {
    EventWorld world;
    world.apply(E::Whisper{"GM", c.text});
    ASSERT_EQ(world.log.size(), 1u);
    if (c.starred) {
      EXPECT_EQ(world.log[0].text, "GM：" + c.text);
      EXPECT_EQ(world.log[0].colour, LOG_STARRED_WHISPER);
      EXPECT_TRUE(world.sounds.empty());
      EXPECT_TRUE(world.whisper_partners.empty());
    } else {
      EXPECT_EQ(world.log[0].text, "[私聊] GM：" + c.text);
      EXPECT_EQ(world.whisper_partners.size(), 1u);
    }
  }
}

// A leading ~ or @ picks the party or guild line and is cut from the text. Such lines make no
// speech line, and neither does a plain text of nothing but blanks.
TEST(Chat, PartyGuildAndPlainLines) {
  struct Case {
    std::string text;
    std::string line;
    std::uint32_t colour;
    bool speech;
  };
  const Case cases[] = {
      {"~", "[队伍] 甲：", LOG_PARTY, false},
      {"~走", "[队伍] 甲：走", LOG_PARTY, false},
      {"@集合", "[战盟] 甲：集合", LOG_GUILD, false},
      {"", "甲：", LOG_CHAT, false},  // a blank text makes no speech line
      {"\u3000\u3000", "甲：\u3000\u3000", LOG_CHAT, false},  // ideographic spaces are blank too
      {"\u00a0\f\v", "甲：\u00a0\f\v", LOG_CHAT, false},
      {" \u3000走 ", "甲： \u3000走 ", LOG_CHAT, true},
      {"a~", "甲：a~", LOG_CHAT, true},
  };
  for (const Case& c : cases) {
    EventWorld world;
    world.apply(E::Chat{"甲", c.text});
    ASSERT_EQ(world.log.size(), 1u);
    EXPECT_EQ(world.log[0].text, c.line);
    EXPECT_EQ(world.log[0].colour, c.colour);
    EXPECT_EQ(world.effects.overlays.speech_lines.size(), c.speech ? 1u : 0u) << c.text;
  }
}

// A full queue turns the newcomer away rather than dropping the oldest: after nine banners the
// last is still 7.
TEST(Banners, EightWaitAtMost) {
  EventWorld world;
  for (int i = 0; i < 9; ++i) world.apply(E::Banner{std::to_string(i), {}, 3});
  ASSERT_EQ(world.effects.overlays.banners.size(), Overlays::BANNER_CAP);
  EXPECT_EQ(world.effects.overlays.banners.back().text, "7");
  EXPECT_EQ(world.effects.overlays.banners.back().repeat, 3);
}

TEST(Friends, AnswersCountOnlyForOurOwnRequest) {
  EventWorld world;
  // With no request pending this answer is dropped, while the one after it, for a name that does
  // not exist, gets its line even so.
  world.apply(E::FriendAddResult{"丙", 0, 1});
  EXPECT_TRUE(world.lines().empty());  // no request of ours
  world.apply(E::FriendAddResult{"丙", 1, 0});
  EXPECT_EQ(world.lines(), std::vector<std::string>{"丙是不存在的角色名称"});

  // The names match although their case differs. The line shows the name as the answer spells it,
  // and the pending request is cleared.
  world.pending_friend_add = "Ding";
  world.apply(E::FriendAddResult{"DING", 0, 1});
  EXPECT_FALSE(world.pending_friend_add);
  EXPECT_EQ(world.log[1].text, "已把 DING 加入好友列表。双方没有相互添加为好友时.好友一直显示为 [离线]状态");

  world.apply(E::FriendDeleteResult{"丙", 0});  // none pending: nothing
  // An answer about someone else must leave the pending name alone, or the real answer would then
  // be ignored.
  world.pending_friend_delete = "丙";
  world.apply(E::FriendDeleteResult{"丁", 1});  // another name: nothing
  EXPECT_EQ(world.pending_friend_delete, "丙");
  world.apply(E::FriendDeleteResult{"丙", 0});
  EXPECT_EQ(world.log[world.log.size() - 1].text, "删除失败");
  EXPECT_EQ(world.log.size(), 3u);
}

// The name is looked up by the own guild number in the guild table. Before either is known, the
// line does without it.
TEST(GuildJoin, JoinedNamesTheOwnGuild) {
  EventWorld world;
  world.apply(E::GuildJoinResult{"", 0, 1});
  world.snapshot.guild_number = 7;
  world.snapshot.guild_info[7] = {.name = "青龙", .mark = {}};
  world.apply(E::GuildJoinResult{"", 0, 1});
  world.apply(E::GuildJoinResult{"丙", 6, 3});
  EXPECT_EQ(world.lines(), (std::vector<std::string>{"加入了战盟", "加入了战盟「青龙」", "丙 正忙，请稍后再申请"}));
}

// The flag is used up by the first map change, so later ones are announced again.
TEST(MapChange, TeleportSkipsOneWelcome) {
  EventWorld world;
  world.skip_welcome = true;
  world.apply(E::MapChanged{TilePos{1, 0, 0}, 1, 1});
  EXPECT_TRUE(world.lines().empty());
  EXPECT_FALSE(world.skip_welcome);
  world.apply(E::MapChanged{TilePos{1, 0, 0}, 0, 2});  // a respawn announces nothing
  world.apply(E::MapChanged{TilePos{1, 0, 0}, 1, 3});
  EXPECT_EQ(world.lines(), std::vector<std::string>{"欢迎来到 地下城"});
}

TEST(Death, CriesByClassAndTheHornWithoutACharacter) {
  struct Case {
    std::uint8_t class_byte;
    std::string cry;
  };
  const Case cases[] = {{0x80, "pDarkDeath.wav"}, {0x40, "pFemaleScream2.wav"}, {0x20, "pMaleDie.wav"}};
  for (const Case& c : cases) {
    EventWorld world;
    // The cry follows the class byte, one value for each of the three sounds.
    world.snapshot.own_character->class_byte = c.class_byte;
    world.apply(E::Died{});
    ASSERT_EQ(world.sounds.size(), 1u);
    EXPECT_EQ(world.sounds[0].name, c.cry);
  }
  EventWorld world;
  // Without a character there is no class byte to read. The death must still give its line and
  // exactly one sound.
  world.snapshot.own_character.reset();
  world.snapshot.inventory[8] = item({13, 37}, 8);
  world.apply(E::Died{});
  EXPECT_EQ(world.lines(), std::vector<std::string>{"你死了"});
  ASSERT_EQ(world.sounds.size(), 1u);
  EXPECT_EQ(world.sounds[0].name, "pWdeath.wav");
  EXPECT_TRUE(world.stops.empty());
}

TEST(PlacedSounds, SilentFarAwayAndNoneWithoutTheOwnPoint) {
  EventWorld world;
  // From the own point at (10, 10) to (10, 26) is 16 tiles, where the volume has reached zero. The
  // sound is still queued, only silent.
  world.apply(E::ItemDropped{item({0, 1}), 1, 0, 10, 26});  // 16 tiles
  world.apply(E::ItemDropped{item({14, 15}), 2, 0, 10, 10});  // money, at the feet
  ASSERT_EQ(world.sounds.size(), 2u);
  EXPECT_EQ(world.sounds[0], (sound::QueuedSound{"pDropItem.wav", 0.0f}));
  EXPECT_EQ(world.sounds[1], (sound::QueuedSound{"pDropMoney.wav", 1.0f}));

  // With no own point there is no distance to work out a volume from, so no sound is queued and
  // the count stays at two.
  world.effects.own_point.reset();
  world.apply(E::ItemDropped{item({0, 1}), 3, 0, 10, 10});
  world.apply(E::MonsterDied{MONSTER, MONSTER_CLASS});
  EXPECT_EQ(world.sounds.size(), 2u);
  EXPECT_EQ(world.effects.tile_marks.marks().size(), 1u);  // the mark still shows
}

// Id 99 stands for entities that the snapshot does not hold. Their events must pass without
// sounds, marks or fades, except for the summon's burst.
TEST(Records, MissingEntitiesChangeNothingElse) {
  EventWorld world;
  world.apply(E::PlayerDied{"无名", 99});
  world.apply(E::MonsterDied{99, 0});
  world.apply(E::PlayersSeen{{PLAYER, 99}});  // no fade records
  world.apply(E::SummonAppeared{99});
  EXPECT_TRUE(world.effects.tile_marks.marks().empty());
  ASSERT_EQ(world.effects.casts.running().size(), 1u);  // the burst shows without a view record
  EXPECT_TRUE(world.sounds.empty());
  casts::start_fade_in(world.effects.fades, PLAYER, world.now);
  world.effects.fades[PLAYER] = {true, world.now};
  // The count stays at the one burst from the summon, so seeing a player who is already fading in
  // starts no second effect.
  world.apply(E::PlayersSeen{{PLAYER}});  // fading in already
  EXPECT_EQ(world.effects.casts.running().size(), 1u);
}

}  // namespace
}  // namespace ovrid_gui::app::testing

// The built-in world's players: trading with Aria (and Boris's refusal), parties, guilds (the
// master's question, founding, joining Boris, taking Aria in, leaving), friends and letters, and
// the test commands that make Aria ask what the invitation windows show.

#include <gtest/gtest.h>

#include <algorithm>

#include "visit.hpp"

namespace ovrid_testserver::test {
namespace {

// The slot must hold an item, since the pointer found there is used unchecked. A move request
// carries these bytes, so they are read before the item leaves its slot.
msg::ItemBytes bytes_at(const Visit& visit, std::uint8_t slot) { return visit.hero().inventory.at(slot)->bytes(); }

bool has(const std::vector<std::string>& list, std::string_view name) { return std::ranges::find(list, name) != list.end(); }

TEST(WorldTrade, AriaTradesHerPotionAndZenForOurOfferWhenWePressOk) {
  Visit visit;
  EXPECT_EQ(visit.ask(c3(msg::build_trade_request(BORIS))), Names{"trade refused by Boris"});
  // Aria puts in her potion and 1000 zen as soon as the trade opens, before we have offered
  // anything.
  EXPECT_EQ(visit.ask(c3(msg::build_trade_request(ARIA))),
            (Names{"trade opened with Aria", "trade item added in 0", "trade zen offered 1000"}));
  // Storage 0 is what the hero carries and storage 1 is the trade, so the jewel goes from
  // inventory slot 48 to the first place of our offer.
  EXPECT_EQ(visit.ask(c3(msg::build_item_move(0, 48, bytes_at(visit, 48), 1, 0))), Names{"item moved from 0/48 to 1/0"});
  EXPECT_EQ(visit.ask(c1(msg::build_trade_zen(5'000))), Names{"trade zen accepted"});
  EXPECT_EQ(visit.ask(c1(msg::build_trade_zen(visit.hero().zen + 1))), Names{}) << "more than is carried";
  // Read after the 5000 were offered, yet the final sum still subtracts them: an offer stays in
  // the hero's purse until the trade completes.
  const std::uint32_t zen = visit.hero().zen;
  // A zero only takes the OK back and gets no answer; the trade completes on the 1 that follows.
  EXPECT_EQ(visit.ask(c3(msg::build_trade_ok(0))), Names{});
  // The inventory still counts 19 items, as on entry, because one jewel left and one potion came.
  EXPECT_EQ(visit.ask(c3(msg::build_trade_ok(1))), (Names{"trade ok state", "trade completed", "inventory x19"}));
  EXPECT_EQ(visit.hero().zen, zen - 5'000 + 1'000);
  EXPECT_EQ(visit.hero().inventory.at(48), nullptr) << "the jewel went to Aria";
  ASSERT_NE(visit.hero().inventory.at(12), nullptr);
  // Her potion lands in slot 12, the bag's first cell, and is told from the kit by its index.
  EXPECT_EQ(visit.hero().inventory.at(12)->index, 3) << "her potion came";
  EXPECT_FALSE(visit.world().trade.has_value());
}

TEST(WorldTrade, ACancelGivesOurOfferBackAndAnAskedTradeOpensOnAcceptance) {
  Visit visit;
  (void)visit.ask(c3(msg::build_trade_request(ARIA)));
  (void)visit.ask(c3(msg::build_item_move(0, 48, bytes_at(visit, 48), 1, 3)));
  const std::uint32_t zen = visit.hero().zen;
  // The count is back at the 19 of the entry, so the jewel moved into the trade has returned. The
  // zen is compared as well.
  EXPECT_EQ(visit.ask(c3(msg::build_trade_cancel())), (Names{"trade ended", "inventory x19"}));
  EXPECT_EQ(visit.hero().zen, zen);
  EXPECT_EQ(visit.ask(c3(msg::build_trade_cancel())), Names{}) << "no trade is open";

  EXPECT_EQ(visit.ask(say("/trade")), Names{"trade asked by Aria"});
  // Accepting her question opens the same trade, with the same offer from her, as asking her
  // ourselves.
  EXPECT_EQ(visit.ask(c1(msg::build_trade_answer(true))),
            (Names{"trade opened with Aria", "trade item added in 0", "trade zen offered 1000"}));
  (void)visit.ask(c3(msg::build_trade_cancel()));
  (void)visit.ask(say("/trade"));
  EXPECT_EQ(visit.ask(c1(msg::build_trade_answer(false))), Names{});
  // An answer uses up the question even when it is a refusal, so a later yes has nothing left to
  // open.
  EXPECT_EQ(visit.ask(c1(msg::build_trade_answer(true))), Names{}) << "the question was answered";
}

TEST(WorldTrade, APlayerNamedOnTheCommandLineAsksOnEveryEntry) {
  Visit visit;
  // The constructor has already entered once, so the name takes effect only with the entry below.
  visit.room().ask_trade_on_entry("银狐");
  const Names entered = visit.ask(c1(msg::build_enter_world("Hero")));
  // The question comes last, after the whole entry has been told. The trade then opens under the
  // given name and not under Aria's.
  EXPECT_EQ(entered.back(), "trade asked by 银狐");
  EXPECT_EQ(visit.ask(c1(msg::build_trade_answer(true))).front(), "trade opened with 银狐");
}

TEST(WorldParty, AriaJoinsOurPartyAndInvitesUsIntoHers) {
  Visit visit;
  EXPECT_EQ(visit.ask(c1(msg::build_party_list_request())), Names{"party list []"});
  EXPECT_EQ(visit.ask(say("/party Boris")), Names{}) << "Boris keeps to himself";
  EXPECT_EQ(visit.ask(say("/party Aria")), Names{"party list [Hero, Aria]"});
  // The number is the place in the party list, so in [Hero, Aria] 1 removes Aria and 0 removes the
  // hero. Either way one member would remain, and the party ends.
  EXPECT_EQ(visit.ask(c1(msg::build_party_removal(1))), Names{"party left"}) << "a party of one is none";
  EXPECT_EQ(visit.ask(c3(msg::build_party_request(ARIA))), Names{"party list [Hero, Aria]"});
  EXPECT_EQ(visit.ask(c1(msg::build_party_removal(0))), Names{"party left"});

  // 288 is Aria's object id, the same one that her guild question carries.
  EXPECT_EQ(visit.ask(say("/invite")), Names{"party invite from 288"});
  // The list starts with whoever founded the party, so here Aria stands before Hero, the other way
  // round from a party of ours.
  EXPECT_EQ(visit.ask(c3(msg::build_party_answer(true))), Names{"party list [Aria, Hero]"});
  EXPECT_EQ(visit.ask(say("/invite")), Names{}) << "in her party already";
}

TEST(WorldGuild, TheMastersQuestionLeadsToANewGuildThatAriaMayJoin) {
  Visit visit;
  EXPECT_EQ(visit.ask(c3(msg::build_npc_talk(GUILD_NPC))), Names{"guild master question"});
  EXPECT_EQ(visit.ask(c1(msg::build_guild_master_answer(true))), Names{"guild create refused"})
      << "the answer that opens the founding form";
  msg::GuildMark mark{};
  // Boris's guild stands from the start, so its name is taken and the refusal founds nothing. The
  // next request, with a free name, succeeds.
  EXPECT_EQ(visit.ask(c1(msg::build_create_guild("青岚", mark))), Names{"guild create refused"}) << "Boris's name";
  EXPECT_EQ(visit.ask(c1(msg::build_create_guild("晨星", mark))), (Names{"player guilds", "guild create ended"}));
  ASSERT_TRUE(visit.hero().guild.has_value());
  EXPECT_TRUE(visit.hero().guild->master);
  // The first guild founded here has number 100, while Boris's has 1.
  EXPECT_EQ(visit.ask(c1(msg::build_code66(visit.hero().guild->guild))), Names{"guild info 100"});
  EXPECT_EQ(visit.ask(c3(msg::build_npc_talk(GUILD_NPC))), Names{"npc answer 32"}) << "in a guild already";

  EXPECT_EQ(visit.ask(say("/join")), Names{"guild join asked by 288"});
  EXPECT_EQ(visit.ask(c1(msg::build_guild_join_answer(true, ARIA))), (Names{"player guilds", "guild members of 晨星"}));
  // A new guild is appended to the account's list, so back() is ours and front() stays Boris's.
  EXPECT_TRUE(has(visit.account().guilds.back().members, "Aria"));
  // The master's command dissolves the guild for everyone: it leaves the account's list, which
  // shrinks from two to one, and Aria's membership goes with it.
  EXPECT_EQ(visit.ask(say("/解散战盟")), Names{"guild left"});
  EXPECT_FALSE(visit.hero().guild.has_value());
  EXPECT_EQ(visit.account().guilds.size(), 1u) << "only Boris's stands";
}

TEST(WorldGuild, BorisTakesUsIntoHisGuildUntilWeLeave) {
  Visit visit;
  EXPECT_EQ(visit.ask(c1(msg::build_guild_join_request(ARIA))), Names{"guild join result 4"}) << "not a master";
  // Boris accepts at once, without a question. Asking again while in his guild gives result 5, and
  // Aria, who leads none, gives 4.
  EXPECT_EQ(visit.ask(c1(msg::build_guild_join_request(BORIS))), (Names{"guild join result 1", "player guilds"}));
  EXPECT_EQ(visit.ask(c1(msg::build_guild_join_request(BORIS))), Names{"guild join result 5"});
  EXPECT_EQ(visit.ask(c1(msg::build_guild_members_request())), Names{"guild members of 青岚"});
  EXPECT_EQ(visit.ask(c1(msg::build_code66(1))), Names{"guild info 1"});
  EXPECT_EQ(visit.ask(say("/解散战盟")), Names{}) << "only a master dissolves";
  EXPECT_EQ(visit.ask(say("/退盟")), Names{"guild left"});
  // Leaving also takes our name off the guild's own list, so only its master remains there.
  EXPECT_EQ(visit.account().guilds.front().members, std::vector<std::string>{"Boris"});
  EXPECT_EQ(visit.ask(c1(msg::build_guild_members_request())), Names{});
}

TEST(WorldMail, FriendsAreAddedByTheirAnswerCodes) {
  Visit visit;
  const struct {
    std::string name;
    std::string answer;
  } cases[] = {
      {"Aria", "friend add result 1"}, {"Aria", "friend add result 4"}, {"Hero", "friend add result 5"},
      {"Nobody", "friend add result 0"}, {"Mage", "friend add result 1"},
  };
  // All cases share one visit and their order matters: the second Aria is refused as a friend
  // already added, Hero is the character itself, and Nobody is unknown. Two succeed, hence the
  // list of 2.
  for (const auto& c : cases) EXPECT_EQ(visit.ask(c1(msg::build_add_friend(c.name))), Names{c.answer}) << c.name;
  EXPECT_EQ(visit.ask(c1(msg::build_friend_list_request())), Names{"friend list of 2"});
  EXPECT_EQ(visit.ask(c1(msg::build_delete_friend("Aria"))), Names{"friend deleted"});
  EXPECT_EQ(visit.hero().friends, std::vector<std::string>{"Mage"});
  // Aria was deleted just above, so her question can bring her back, and the list grows from one
  // to two again. Her question is then used up, as the repeated answer shows.
  EXPECT_EQ(visit.ask(say("/friend")), Names{"friend asked by Aria"});
  EXPECT_EQ(visit.ask(c1(msg::build_friend_answer(true, "Aria"))), Names{"friend list of 2"});
  EXPECT_EQ(visit.ask(c1(msg::build_friend_answer(true, "Aria"))), Names{}) << "answered already";
}

TEST(WorldMail, LettersAreListedReadDeletedAndSentToTheWorldAndTheAccount) {
  Visit visit;
  EXPECT_EQ(visit.ask(c1(msg::build_letter_list_request())), Names{"letter 1 received"}) << "Aria's welcome";
  EXPECT_EQ(visit.ask(c1(msg::build_read_letter(1))), Names{"letter 1 content"});
  EXPECT_TRUE(visit.hero().letters.front().read);
  // A number that no letter has gets no answer at all, not an error.
  EXPECT_EQ(visit.ask(c1(msg::build_read_letter(9))), Names{});
  EXPECT_EQ(visit.ask(c1(msg::build_delete_letter(1))), Names{"letter 1 deleted"});
  EXPECT_TRUE(visit.hero().letters.empty());

  // Letters go out as C4 frames, unlike the other requests of this test, and the serial given here
  // comes back in the result.
  const auto send = [&](std::uint32_t serial, std::string_view to) {
    return visit.ask(c4(msg::build_letter(serial, to, "问候很长很长很长很长很长的标题", "你好", 0, 0)));
  };
  // Her answer is letter 2 although letter 1 was deleted, so numbers are not used again.
  EXPECT_EQ(send(1, "Aria"), (Names{"letter send result 1 for 1", "letter 2 received"})) << "she writes back";
  EXPECT_EQ(send(2, "Hero"), Names{"letter send result 4 for 2"});
  EXPECT_EQ(send(3, "Nobody"), Names{"letter send result 3 for 3"});
  EXPECT_EQ(send(4, "Mage"), Names{"letter send result 1 for 4"});
  // Mage is the account's second character and not in the world, so her letter is checked in the
  // account's state and not in an answer.
  EXPECT_EQ(visit.account().heroes[1].letters.size(), 2u) << "her own welcome and ours";
  // The answer's title fits its field without cutting a character.
  const std::string& title = visit.hero().letters.back().title;
  // The title sent has 15 characters, 30 bytes in GBK, and the 回复： in front takes 6 more. The sum
  // of 36 is over the limit of 31, so this answer has to be shortened.
  EXPECT_LT(msg::gbk_len(title), 32u);
  EXPECT_TRUE(title.starts_with("回复："));
  EXPECT_EQ(visit.ask(say("/mail")), Names{"letter 3 received"});
}

}  // namespace
}  // namespace ovrid_testserver::test

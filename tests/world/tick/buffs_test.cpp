// The buff lists: adding and refreshing skill buffs, the potion following the snapshot, summon
// lists and their pruning.

#include <gtest/gtest.h>

#include <chrono>

#include "buffs/buffs.hpp"

namespace ovrid_gui::buffs {
namespace {

using namespace std::chrono_literals;

const Instant T0 = Instant{} + 1000s;

const BuffKind* kind(std::uint8_t code) { return kind_of_code(code); }

TEST(Buffs, SkillBuffsAreAddedOnceAndRefreshedInTheirPlace) {
  BuffList list;
  add_buff(list, 27, T0);
  add_buff(list, 16, T0 + 1s);
  add_buff(list, 27, T0 + 10s);  // the second add moves the end, keeps the place
  EXPECT_EQ(list, (BuffList{{kind(27), T0 + 10s, T0 + 130s}, {kind(16), T0 + 1s, T0 + 121s}}));
  for (const std::uint8_t refused : {0, 26, 41, 255}) add_buff(list, refused, T0);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(kind(27)->name, "守护之光");
  EXPECT_EQ(kind(48)->index, 3);
  EXPECT_EQ(kind(0), nullptr);  // the potion row is no skill's
}

TEST(Buffs, OnlyDefenceAndAttackReachSummons) {
  SummonBuffLists lists;
  buffs_of(lists, 7, 16, T0);
  buffs_of(lists, 7, 48, T0);
  EXPECT_TRUE(lists.empty());  // no list made for a refused code
  buffs_of(lists, 9, 28, T0);
  buffs_of(lists, 7, 27, T0);
  buffs_of(lists, 9, 27, T0 + 1s);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].summon, 9);
  EXPECT_EQ(*list_of(lists, 9), (BuffList{{kind(28), T0, T0 + 120s}, {kind(27), T0 + 1s, T0 + 121s}}));
  EXPECT_EQ(list_of(lists, 3), nullptr);
}

TEST(Buffs, RemovalsKeepTheOtherEntriesInOrder) {
  BuffList list;
  add_buff(list, 16, T0);
  sync_potion(list, T0 + 30s, T0);
  add_buff(list, 28, T0);
  remove_code(list, 0);  // the potion has code 0 but is no skill buff
  remove_code(list, 16);
  EXPECT_EQ(list, (BuffList{{&POTION_KIND, T0, T0 + 30s}, {kind(28), T0, T0 + 120s}}));
  remove_potion(list);
  EXPECT_EQ(list, (BuffList{{kind(28), T0, T0 + 120s}}));
}

TEST(Buffs, ExpireKeepsOnlyEndsStrictlyAfterNow) {
  BuffList list;
  add_buff(list, 16, T0);
  add_buff(list, 27, T0 + 1ns);
  expire(list, T0 + 120s);  // the first ends exactly now
  EXPECT_EQ(list, (BuffList{{kind(27), T0 + 1ns, T0 + 120s + 1ns}}));
  expire(list, T0 + 120s + 1ns);
  EXPECT_TRUE(list.empty());
}

TEST(Buffs, PotionFollowsTheSpeedEffect) {
  BuffList list;
  add_buff(list, 16, T0);
  sync_potion(list, T0 + 30s, T0);
  const BuffList with_potion{{kind(16), T0, T0 + 120s}, {&POTION_KIND, T0, T0 + 30s}};
  EXPECT_EQ(list, with_potion);
  sync_potion(list, T0 + 30s, T0 + 5s);  // the same end: untouched
  EXPECT_EQ(list, with_potion);
  sync_potion(list, T0 + 60s, T0 + 6s);  // the end moved: the same entry restarts
  EXPECT_EQ(list, (BuffList{{kind(16), T0, T0 + 120s}, {&POTION_KIND, T0 + 6s, T0 + 60s}}));
  EXPECT_EQ(list[1].kind->name, "酒");
  sync_potion(list, T0 + 60s, T0 + 60s);  // passed
  EXPECT_EQ(list.size(), 1u);
  sync_potion(list, T0 + 90s, T0 + 61s);
  sync_potion(list, std::nullopt, T0 + 62s);  // cleared
  EXPECT_EQ(list, (BuffList{{kind(16), T0, T0 + 120s}}));
}

TEST(Buffs, SummonListsArePrunedOnlyWhenEverySummonIsKnown) {
  SummonBuffLists lists;
  for (const ObjectId id : {4, 5, 6}) buffs_of(lists, id, 27, T0);
  prune_summons(lists, std::vector<ObjectId>{6}, false);
  EXPECT_EQ(lists.size(), 3u);
  prune_summons(lists, std::vector<ObjectId>{6, 4}, true);
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].summon, 4);
  EXPECT_EQ(lists[1].summon, 6);
  prune_summons(lists, {}, true);  // an empty bar drops every list
  EXPECT_TRUE(lists.empty());
}

}  // namespace
}  // namespace ovrid_gui::buffs

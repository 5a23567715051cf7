/*
 * Covers what the world keeps about the things in view: monsters and summons, ground items, the
 * inventory and the tile of a hunt target. Lists go in through the put_ calls, which return true
 * only if something stored has changed, so many tests send the same records twice. A monster
 * leaves the view in two ways: remove_object treats it as dead and remembers its name in
 * recent_dead, while remove_objects and clear_view just drop it. monster_name looks at the view
 * first and then at those deaths.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ovrid_client/world/hunt_target.hpp"
#include "ovrid_client/world/world.hpp"
#include "world_items.hpp"

namespace ovrid_client::world {
namespace {

using proto::msg::GroundItemEntry;
using proto::msg::MonsterEntry;
using proto::msg::Money;
using proto::msg::SummonEntry;

constexpr std::uint8_t MAP = 2;
constexpr std::uint16_t SPIDER = 3;
constexpr std::uint16_t GUARD = 240;  // an NPC class

// Maps a class to its name and level. Classes 999 and 26 have no row, so their names must come
// from the later steps of the lookup.
const data::MonsterTable TABLE{{{SPIDER, {"Spider", 5}}, {GUARD, {"Guard", 999}}, {150, {"", 40}}}};

class MonstersInView : public ::testing::Test {
 protected:
  bool put(std::vector<MonsterEntry> records) { return world.put_monsters(MAP, records, TABLE); }
  // The tile is fixed at (10, 10), so two calls with the same id and class send identical records.
  bool put_one(ObjectId id, std::uint16_t monster_class) { return put({{id, monster_class, 10, 10}}); }

  World world{"Self", std::chrono::steady_clock::time_point{}};
};

TEST_F(MonstersInView, NamesComeFromTheTableThenTheSummonsThenTheClass) {
  ASSERT_TRUE(put({{1, SPIDER, 4, 5}, {2, 150, 4, 5}, {3, 999, 4, 5}, {4, GUARD, 4, 5}, {5, 26, 4, 5}}));
  EXPECT_EQ(world.monster(1)->name, "Spider");
  EXPECT_EQ(world.monster(1)->level, 5);
  EXPECT_EQ(world.monster(2)->name, "守护兽图卡");  // the table has the class but no name
  EXPECT_EQ(world.monster(2)->level, 40);
  EXPECT_EQ(world.monster(3)->name, "#999");
  EXPECT_EQ(world.monster(3)->level, std::nullopt);
  EXPECT_EQ(world.monster(5)->name, "小哥布林");
  EXPECT_TRUE(world.monster(4)->is_npc);
  EXPECT_FALSE(world.monster(1)->is_npc);
  EXPECT_EQ(world.monster(1)->map, MAP);
}

TEST_F(MonstersInView, RepeatIsNoChangeButAMoveIs) {
  ASSERT_TRUE(put_one(1, SPIDER));
  EXPECT_FALSE(put_one(1, SPIDER));
  EXPECT_TRUE(put({{1, SPIDER, 10, 11}}));
  EXPECT_TRUE(put_one(1, GUARD));  // the id now names another monster
  // The guard was just put at (10, 10), so this is the same tile and no change.
  EXPECT_FALSE(world.set_position(1, 10, 10));
  EXPECT_TRUE(world.set_position(1, 12, 10));
}

TEST_F(MonstersInView, AGivenOwnerSurvivesARepeatOfTheSameMonster) {
  ASSERT_TRUE(put_one(1, SPIDER));
  EXPECT_TRUE(world.set_monster_owner(1, "Ada"));
  EXPECT_FALSE(world.set_monster_owner(1, "Ada"));
  // The record carries no owner, so simply overwriting the entry would lose "Ada". Same id and
  // class means the same monster, and the owner is carried over.
  EXPECT_FALSE(put_one(1, SPIDER));
  EXPECT_EQ(world.monster(1)->owner, "Ada");
  EXPECT_TRUE(put_one(1, GUARD));  // another class: the owner goes
  EXPECT_EQ(world.monster(1)->owner, std::nullopt);
  EXPECT_FALSE(world.set_monster_owner(9, "Ada"));
}

TEST_F(MonstersInView, SummonsCarryTheirOwnerUntilListedAsMonsters) {
  const std::vector<SummonEntry> summons{{.id = 1, .monster_class = 26, .x = 3, .y = 3, .owner = "Ada"}};
  ASSERT_TRUE(world.put_summons(MAP, summons, TABLE));
  EXPECT_FALSE(world.put_summons(MAP, summons, TABLE));
  // This mark decides what a later monsters list does with the owner: kept if it was set by
  // set_monster_owner, dropped if it came with the summons.
  EXPECT_TRUE(world.monster(1)->from_summons);
  EXPECT_EQ(world.monster(1)->owner, "Ada");
  // A monsters list does not keep the owner of an entry that came from the summons list.
  EXPECT_TRUE(put({{1, 26, 3, 3}}));
  EXPECT_EQ(world.monster(1)->owner, std::nullopt);
  EXPECT_FALSE(world.monster(1)->from_summons);
}

TEST_F(MonstersInView, DeadMonstersKeepTheirNamesForTheLastSixteen) {
  // Seventeen deaths for sixteen places: id 1 is pushed out and ids 2 to 17 remain.
  for (ObjectId id = 1; id <= 17; ++id) {
    ASSERT_TRUE(put_one(id, id == 1 ? GUARD : SPIDER));
    ASSERT_TRUE(world.remove_object(id));
  }
  EXPECT_EQ(world.recent_dead.size(), RECENT_DEAD_CAP);
  EXPECT_EQ(world.monster_name(1), std::nullopt);
  EXPECT_EQ(world.monster_name(2), "Spider");
  // Id 2 is known only as a dead monster, and removal looks only at the view.
  EXPECT_FALSE(world.remove_object(2));
  EXPECT_FALSE(world.remove_objects(std::vector<ObjectId>{2}));

  // The newest death of an id names it; a monster in view comes first.
  ASSERT_TRUE(put_one(2, GUARD));
  EXPECT_EQ(world.monster_name(2), "Guard");
  ASSERT_TRUE(world.remove_object(2));
  EXPECT_EQ(world.monster_name(2), "Guard");
}

TEST_F(MonstersInView, LeavingTheViewIsNoDeath) {
  ASSERT_TRUE(put_one(1, SPIDER));
  // Id 2 is not in view; one removed id is enough for true.
  EXPECT_TRUE(world.remove_objects(std::vector<ObjectId>{1, 2}));
  EXPECT_TRUE(world.recent_dead.empty());
  EXPECT_EQ(world.monster_name(1), std::nullopt);
  EXPECT_FALSE(world.remove_objects(std::vector<ObjectId>{1}));
}

TEST_F(MonstersInView, MapChangeEmptiesTheViewButKeepsTheDead) {
  ASSERT_TRUE(put({{1, SPIDER, 1, 1}, {2, SPIDER, 1, 1}}));
  // Must come before clear_view, which records no deaths: only a monster removed this way can
  // still be named afterwards.
  ASSERT_TRUE(world.remove_object(2));
  const std::vector<GroundItemEntry> items{{.id = 5, .x = 1, .y = 1, .content = Money{100}}};
  ASSERT_TRUE(world.put_ground_items(MAP, items));
  world.guild_of[9] = GuildMembership{1, 0};
  world.clear_view();
  EXPECT_TRUE(world.monsters.empty());
  EXPECT_TRUE(world.ground_items.empty());
  EXPECT_TRUE(world.guild_of.empty());
  EXPECT_EQ(world.monster_name(2), "Spider");
}

TEST(GroundItems, StoredWhenAnyByteDiffers) {
  World world{"Self", std::chrono::steady_clock::time_point{}};
  const auto sword = test::item(0, 1);
  std::vector<GroundItemEntry> items{{.id = 9, .x = 1, .y = 1, .content = sword},
                                     {.id = 4, .x = 1, .y = 1, .content = Money{100}}};
  ASSERT_TRUE(world.put_ground_items(MAP, items));
  items[0].flag = true;  // a new-drop mark alone is no change
  EXPECT_FALSE(world.put_ground_items(MAP, items));
  // The amount is part of the comparison: 100 to 101 counts as a change.
  items[1].content = Money{101};
  EXPECT_TRUE(world.put_ground_items(MAP, items));
  auto tarnished = sword;
  // One raw byte is altered and nothing else, so the comparison has to reach the raw bytes of an
  // item.
  tarnished.raw[4] = 1;
  items[0].content = tarnished;
  EXPECT_TRUE(world.put_ground_items(MAP, items));

  const std::vector<GroundItem> list = world.ground_item_list();
  ASSERT_EQ(list.size(), 2U);
  // The items went in as 9, 4 and come out ordered by id. Kind 0 is money and kind 1 an item.
  EXPECT_EQ(list[0].id, 4);
  EXPECT_EQ(list[0].kind(), 0);
  EXPECT_EQ(list[1].kind(), 1);
  EXPECT_EQ(list[1].map, MAP);
  EXPECT_FALSE(world.remove_objects(std::vector<ObjectId>{4, 9}));  // ground items have their own message
  EXPECT_EQ(world.ground_items.size(), 2U);
}

TEST(Inventory, ReplacedWholeAndTakenBySlot) {
  World world{"Self", std::chrono::steady_clock::time_point{}};
  auto first = test::item(0, 1);
  first.slot = 12;
  auto later = test::item(0, 2);
  later.slot = 12;
  auto boots = test::item(11, 0);
  boots.slot = 6;
  world.inventory[40] = test::item(14, 0);
  // Three items fill two slots: first and later both claim slot 12, and the later one wins. The
  // item in slot 40 is gone because the old contents are not merged.
  world.replace_inventory(std::vector{first, boots, later});
  ASSERT_EQ(world.inventory.size(), 2U);
  EXPECT_EQ(world.inventory.at(12), later);
  EXPECT_EQ(world.take_inventory_item(6), boots);
  EXPECT_EQ(world.take_inventory_item(6), std::nullopt);
  EXPECT_EQ(world.inventory.size(), 1U);
}

TEST(HuntTarget, TileOfALiveTargetOutsideTheSafeZone) {
  auto grid = std::make_unique<terrain::TerrainGrid>();
  grid->cells[region::cell_index(8, 8)] = 1;  // safe zone
  // 3 has the lowest bit set as well, so the attribute must be compared as a whole value; testing
  // that bit would make this tile a safe zone.
  grid->cells[region::cell_index(9, 9)] = 3;  // any other attribute is fine

  // Id 5 exists both as a player and as a monster, on different tiles, so the kind in the key must
  // choose the list.
  const std::vector<Player> players{{.id = 5, .map = MAP, .x = 8, .y = 8}, {.id = 6, .map = MAP, .x = 9, .y = 9}};
  const std::vector<Monster> monsters{{.id = 5, .map = MAP, .x = 20, .y = 21},
                                      {.id = 7, .is_npc = true, .map = MAP, .x = 9, .y = 9},
                                      {.owner = "Ada", .id = 8, .map = MAP, .x = 9, .y = 9},
                                      {.id = 9, .map = MAP, .x = 8, .y = 8}};
  const auto tile = [&](ObjectId id, TargetKind kind) {
    return hunt_target_tile(players, monsters, *grid, TargetKey{id, kind});
  };
  EXPECT_EQ(tile(5, TargetKind::Monster), (region::TilePos{MAP, 20, 21}));
  EXPECT_EQ(tile(6, TargetKind::Player), (region::TilePos{MAP, 9, 9}));
  EXPECT_EQ(tile(5, TargetKind::Player), std::nullopt);  // in the safe zone
  EXPECT_EQ(tile(9, TargetKind::Monster), std::nullopt);
  // Ids 7 and 8 stand on the permitted tile (9, 9), so it is being an NPC or having an owner that
  // rules them out, not the terrain.
  EXPECT_EQ(tile(7, TargetKind::Monster), std::nullopt);
  EXPECT_EQ(tile(8, TargetKind::Monster), std::nullopt);
  // Id 6 is only a player; the search does not fall back to the other list.
  EXPECT_EQ(tile(6, TargetKind::Monster), std::nullopt);
}

}  // namespace
}  // namespace ovrid_client::world

// The built-in world's town, fed the client's own request bodies: what the entry shows, fights and
// drops, pick-ups within reach into the bag's first free cell, potions, scrolls and jewels, chat
// lines, whispers and moves, the pet, stat points, skills and summons, and the ground that stays.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "visit.hpp"

namespace ovrid_testserver::test {
namespace {

using ovrid_client::ObjectId;

// Gives the first item of that group and index on the ground, or null when none lies there. The
// pointer leads into the world's own list, so a test takes the id from it before sending a request
// that changes the ground.
const GroundItem* lying(const World& world, std::uint8_t group, std::uint8_t index) {
  const auto found = std::ranges::find_if(world.ground, [&](const GroundItem& g) {
    return g.item.group == group && g.item.index == index;
  });
  return found == world.ground.end() ? nullptr : &*found;
}

TEST(ScriptedWorld, TheEntryShowsTheKitTheSkillsAndTheTownAroundTheSpot) {
  Visit visit;
  // The constructor has already entered as Hero, but drops the answer. Entering a second time is
  // what lets the test see the frames.
  const Names entered = visit.ask(c1(msg::build_enter_world("Hero")));
  EXPECT_EQ(entered, (Names{"world entry map 0 (130, 130)", "inventory x19", "skill list", "monsters in view",
                            "players in view", "player guilds", "ground items x1", "ground items x1"}));
  const World& world = visit.world();
  EXPECT_EQ(world.figures.size(), 13u);
  EXPECT_EQ(world.players.size(), 2u);
  // Every figure, player and item stands on its own tile.
  std::vector<std::pair<int, int>> tiles;
  for (const Figure& f : world.figures) tiles.emplace_back(f.x, f.y);
  for (const Player& p : world.players) tiles.emplace_back(p.x, p.y);
  // The entry spot is added as the hero's own tile, so a figure, player or item standing on it
  // would count as a duplicate.
  tiles.emplace_back(130, 130);
  // Sorting brings equal tiles next to each other, which adjacent_find needs to see every
  // duplicate.
  std::ranges::sort(tiles);
  EXPECT_EQ(std::ranges::adjacent_find(tiles), tiles.end());
}

TEST(ScriptedWorld, TheSpiderDiesAtItsSecondHitAndItsDropIsPickedUpWithinReachOnly) {
  Visit visit;
  const auto hit = c1(msg::build_attack(SPIDER, 3));
  EXPECT_EQ(visit.ask(hit), Names{"damage 60"});
  // One hit of 60 leaves the spider alive and the second kills it, so it enters with more than 60
  // and at most 120 hit points. The death, the experience and the removal are told before the drop
  // appears.
  EXPECT_EQ(visit.ask(hit), (Names{"damage 60", "object died 256", "exp 50", "objects gone", "ground items x1"}));
  EXPECT_EQ(visit.ask(hit), Names{}) << "dead";
  EXPECT_EQ(visit.ask(c1(msg::build_attack(SHOP_NPC, 0))), Names{}) << "an NPC cannot be hit";
  EXPECT_EQ(visit.hero().figures.experience, 50u);

  // The ground held other items from the entry on; the new drop is appended, so the last one is
  // the spider's.
  const ObjectId drop = visit.world().ground.back().id;
  const auto pick = c3(msg::build_pick_up(drop));
  EXPECT_EQ(visit.ask(pick), Names{"picked up nothing"}) << "three tiles away";
  // Two steps in direction 3 take the hero from x 130 to 132. The walk gets no answer, so the test
  // reads the new place from the world, and the same pick-up request then succeeds.
  const std::array<std::uint8_t, 2> down{3, 3};
  EXPECT_EQ(visit.ask(c1(msg::build_walk(130, 130, down))), Names{});
  EXPECT_EQ(visit.world().x, 132);
  EXPECT_EQ(visit.ask(pick), (Names{"picked up an item", "ground items gone x1"}));
  ASSERT_NE(visit.hero().inventory.at(12), nullptr) << "the bag's first cell";
  EXPECT_EQ(visit.ask(pick), Names{"picked up nothing"});
}

TEST(ScriptedWorld, PotionsAreDrunkScrollsTakeHomeAndJewelsRaiseGear) {
  Visit visit;
  const GroundItem* potion = lying(visit.world(), 14, 1);
  ASSERT_NE(potion, nullptr);
  EXPECT_EQ(visit.ask(c3(msg::build_pick_up(potion->id))), (Names{"picked up an item", "ground items gone x1"}));
  // The potion went to slot 12, the bag's first free cell, so that is the slot to drink from. Slot
  // 255 in the answer means that nothing was used: the second drink finds the cell empty, and the
  // jewel in 48 is given no target.
  EXPECT_EQ(visit.ask(c3(msg::build_use_item(12))), (Names{"hp 110", "item removed 12"}));
  EXPECT_EQ(visit.ask(c3(msg::build_use_item(12))), Names{"item removed 255"}) << "used up";
  EXPECT_EQ(visit.ask(c3(msg::build_use_item(48))), Names{"item removed 255"}) << "a jewel on nothing";

  // The kit's bless jewel (50) on the +4 sword (44).
  EXPECT_EQ(visit.ask(c3(msg::build_use_item_on(50, 44))), (Names{"item changed in 44", "item removed 50"}));
  // The jewel takes the sword from +4 to +5 and is itself consumed, which is why slot 50 reads as
  // null afterwards.
  EXPECT_EQ(visit.hero().inventory.at(44)->level, 5);
  EXPECT_EQ(visit.hero().inventory.at(50), nullptr);
  EXPECT_EQ(visit.ask(c3(msg::build_use_item_on(58, 44))), (Names{"item changed in 44", "item removed 58"}))
      << "the life jewel adds an option";
  // The mask keeps the two lowest bits of the options, so whatever else the byte holds cannot
  // upset the comparison.
  EXPECT_EQ(visit.hero().inventory.at(44)->options & 0x03, 2);

  const std::array<std::uint8_t, 1> up{1};
  (void)visit.ask(c1(msg::build_walk(130, 130, up)));
  const Names home = visit.ask(c3(msg::build_use_item(61)));
  ASSERT_FALSE(home.empty());
  // The scroll's removal has to be the first frame. The respawn is only searched for, since other
  // frames come with it and their order is not the point here.
  EXPECT_EQ(home[0], "item removed 61");
  EXPECT_NE(std::ranges::find(home, "respawned on map 0"), home.end());
  EXPECT_EQ(visit.world().x, 130);
}

TEST(ScriptedWorld, LinesAreSaidBackWhispersAnsweredAndMovesTaken) {
  Visit visit;
  const auto said = visit.answer(say("hi 你好"));
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].name, "chat line said back");
  EXPECT_EQ(said[0].body, say("hi 你好").plain) << "as the server passes it on, byte for byte";
  EXPECT_EQ(visit.ask(say("/party on")), Names{}) << "the game's other commands change nothing here";

  const std::vector<std::uint8_t> hello{'h', 'i'};
  EXPECT_EQ(visit.ask(c1(msg::build_whisper("Aria", hello))), Names{"whisper of Aria"});
  EXPECT_EQ(visit.ask(c1(msg::build_whisper("Nobody", hello))), Names{});

  EXPECT_EQ(visit.ask(say("/move 银穗平原")), Names{"respawned on map 0"});
  // The move command lands on the gate's column and not on the entry spot, so the x coordinate
  // tells the two arrivals apart.
  EXPECT_EQ(visit.world().x, GATE_X);
  EXPECT_EQ(visit.ask(c3(msg::build_teleport(135, 131))), Names{"relocated to map 0"});
  EXPECT_EQ(visit.world().y, 131);
}

TEST(ScriptedWorld, APetIsToldItsLevelPointsAreSpentAndSkillsAndSummonsAnswered) {
  Visit visit;
  EXPECT_EQ(visit.ask(c1(msg::build_pet_info_request(0, 1))), Names{"pet info 0/1"}) << "the worn merle claw";
  // The name shows only the two numbers of the request, so the whole body is compared to pin the
  // remaining bytes too.
  EXPECT_EQ(visit.answer(c1(msg::build_pet_info_request(0, 1))).front().body,
            (ovrid_client::test::Bytes{0xA9, 0x00, 0, 1, 3, 0, 0, 0, 0, 0, 200}));
  EXPECT_EQ(visit.ask(c1(msg::build_pet_command(msg::PetOrder::AttackTarget, SPIDER))), Names{"pet mode 3"});

  EXPECT_EQ(visit.ask(c1(msg::build_add_point(msg::Stat::Vitality))), Names{"point added to stat 2"});
  EXPECT_EQ(visit.hero().figures.max_hp, 112);
  EXPECT_EQ(visit.hero().figures.free_points, 4);
  // The vitality point left 4 free, and these four requests spend them all. The next request must
  // then change nothing and get no answer.
  for (int i = 0; i < 4; ++i) (void)visit.ask(c1(msg::build_add_point(msg::Stat::Strength)));
  EXPECT_EQ(visit.hero().figures.strength, 32);
  EXPECT_EQ(visit.ask(c1(msg::build_add_point(msg::Stat::Strength))), Names{}) << "no points left";

  // This takes the first 60 from the spider. The multi-hit at the end of the test relies on it to
  // kill with a single blow.
  EXPECT_EQ(visit.ask(c3(msg::build_skill_on_target(19, SPIDER))), (Names{"skill used 19", "damage 60"}));
  EXPECT_EQ(visit.ask(c3(msg::build_skill_on_target(30, ovrid_testserver::OWN_ID))),
            (Names{"skill used 30", "summons in view"}));
  // The area skill by itself is only shown and hurts nobody; the damage comes with the separate
  // multi-hit request that names the targets.
  EXPECT_EQ(visit.ask(c3(msg::build_area_skill(41, 131, 130, 2, std::nullopt))), Names{"area skill 41"});
  const std::array<ObjectId, 2> targets{SPIDER, PACER};
  // The spider was already hit once by skill 19, so it dies here, while the pacer takes its first
  // 60 and lives. Targets are answered in the order they were sent.
  EXPECT_EQ(visit.ask(c3(msg::build_multi_hit(41, 131, 130, targets))),
            (Names{"damage 60", "object died 256", "exp 50", "objects gone", "ground items x1", "damage 60"}));
}

TEST(ScriptedWorld, TheGroundKeepsWhatLiesThereAndTheDeadComeBackOnEntry) {
  Visit visit;
  const auto hit = c1(msg::build_attack(SPIDER, 3));
  (void)visit.ask(hit);
  (void)visit.ask(hit);
  // Counted after the kill, so the number includes the spider's drop, which has to outlast the new
  // entry.
  const std::size_t lying_now = visit.world().ground.size();
  visit.reenter();
  EXPECT_EQ(visit.world().ground.size(), lying_now);
  // The spider is the first figure in the world's list, so front() finds it without a search by
  // id.
  EXPECT_NE(visit.world().figures.front().hp, 0) << "the spider is back";
  EXPECT_EQ(visit.ask(c3(msg::build_leave_to_character_list())), Names{"character list return"});
  // Leaving makes the room's world pointer null. The check goes through room() because
  // Visit::world() dereferences that pointer and may be called only while a character is in the
  // world.
  EXPECT_EQ(visit.room().world().world(), nullptr);
  EXPECT_EQ(visit.ask(hit), Names{}) << "nobody is in the world";
}

}  // namespace
}  // namespace ovrid_testserver::test

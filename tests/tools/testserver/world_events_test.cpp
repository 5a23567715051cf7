// The Square and the Castle of the built-in world: entries refused by pass and level, the entry
// that takes the character to the event's map, and the kills that end it with its result and
// bring it back to town.

#include <gtest/gtest.h>

#include <algorithm>

#include "visit.hpp"

namespace ovrid_testserver::test {
namespace {

// The bag starts at inventory slot 12 and the entry requests count from there, so slot 45 is sent
// as 33 and slot 46 as 34.
constexpr std::uint8_t TICKET_SLOT = 45;  // a +1 ticket of the kit
constexpr std::uint8_t CLOAK_SLOT = 46;   // a +1 cloak

TEST(WorldEvents, EntriesAreRefusedByPassAndLevel) {
  const struct {
    std::string what;
    msg::RequestBody request;
    std::string answer;
  } cases[] = {
      {"square 1 with the ticket", msg::build_enter_square(1, TICKET_SLOT - 12), "square entry result 0"},
      {"square 2 with a +1 ticket", msg::build_enter_square(2, TICKET_SLOT - 12), "square entry result 1"},
      {"the square with a cloak", msg::build_enter_square(1, CLOAK_SLOT - 12), "square entry result 1"},
      {"castle 1 with the cloak", msg::build_enter_castle(1, CLOAK_SLOT - 12), "castle entry result 0"},
      {"castle 1 with the ticket", msg::build_enter_castle(1, TICKET_SLOT - 12), "castle entry result 1"},
      {"castle 8", msg::build_enter_castle(8, CLOAK_SLOT - 12), "castle entry result 1"},
  };
  for (const auto& c : cases) {
    // Each case needs a fresh visit: an accepted entry uses up the pass and moves the character to
    // the event's map, which would spoil the next case.
    Visit visit;
    const Names answer = visit.ask(c1(c.request));
    ASSERT_FALSE(answer.empty()) << c.what;
    // The result is searched for and not compared with the whole answer, because an accepted entry
    // brings more frames, such as the removed ticket and the new map.
    EXPECT_TRUE(std::ranges::find(answer, c.answer) != answer.end()) << c.what;
  }
}

// Tiny has to be created before it can enter, and its entry replaces Hero's. The answer is the
// level result alone, with no pass taken and no change of map.
TEST(WorldEvents, ALowCharacterIsToldItsLevelIsTooLow) {
  Visit visit;
  (void)visit.ask(c1(msg::build_create_character("Tiny", 1)));
  (void)visit.ask(c1(msg::build_enter_world("Tiny")));
  EXPECT_EQ(visit.ask(c1(msg::build_enter_square(1, TICKET_SLOT - 12))), Names{"square entry result 4"});
}

TEST(WorldEvents, TheSquareEndsWithItsMonstersAndARankingInTown) {
  Visit visit;
  const Names entered = visit.ask(c1(msg::build_enter_square(1, TICKET_SLOT - 12)));
  // The ticket goes before the result is told, and the town's figures and its two ground items are
  // cleared before the square's map and monsters are shown.
  EXPECT_EQ(entered, (Names{"item removed 45", "square entry result 0", "objects gone", "ground items gone x2",
                            "relocated to map 9", "monsters in view", "square state 1"}));
  EXPECT_EQ(visit.hero().inventory.at(TICKET_SLOT), nullptr) << "the ticket is used up";
  ASSERT_EQ(visit.world().figures.size(), 2u);
  // Both monsters need two hits each, and their ids follow one another from EVENT_MONSTER. Only
  // the fourth hit overall ends the event, so only its answer is kept.
  const auto hit = [&](ovrid_client::ObjectId id) { return visit.ask(c1(msg::build_attack(id, 0))); };
  (void)hit(EVENT_MONSTER);
  (void)hit(EVENT_MONSTER);
  (void)hit(EVENT_MONSTER + 1);
  const Names ended = hit(EVENT_MONSTER + 1);
  ASSERT_GE(ended.size(), 3u);
  // The ranking is the last frame and thus comes after the respawn, so it is shown in town.
  EXPECT_EQ(ended.back(), "event ranking x3");
  EXPECT_TRUE(std::ranges::find(ended, "respawned on map 0") != ended.end());
  EXPECT_EQ(visit.world().map, 0);
  // The run is cleared with the return; otherwise the world would still count as being in an
  // event.
  EXPECT_EQ(visit.world().event.kind, EventRun::Kind::None);
}

TEST(WorldEvents, TheCastleOpensItsGateAndEndsWithTheStatue) {
  Visit visit;
  const Names entered = visit.ask(c1(msg::build_enter_castle(1, CLOAK_SLOT - 12)));
  EXPECT_EQ(entered.back(), "event timer 0");
  EXPECT_EQ(visit.world().map, 11);
  const auto hit = [&](ovrid_client::ObjectId id) { return visit.ask(c1(msg::build_attack(id, 0))); };
  (void)hit(EVENT_MONSTER);
  // The gate is the first foe and falls at its second hit, which changes the castle's state but
  // does not end the event. The statue has the next id.
  EXPECT_EQ(hit(EVENT_MONSTER).back(), "castle state 3") << "the gate opened";
  (void)hit(EVENT_MONSTER + 1);
  const Names ended = hit(EVENT_MONSTER + 1);
  const auto score = std::ranges::find(ended, "event score of Hero");
  const auto home = std::ranges::find(ended, "respawned on map 0");
  ASSERT_NE(score, ended.end());
  // Both iterators point into the same answer, so the smaller one is the earlier frame.
  EXPECT_LT(score, home) << "the result is told on the castle's map";
  EXPECT_EQ(visit.world().map, 0);
}

TEST(WorldEvents, AScrollHomeEndsTheEventSoAnotherMayBeEntered) {
  Visit visit;
  (void)visit.ask(c1(msg::build_enter_square(1, TICKET_SLOT - 12)));
  // Slot 61 holds the kit's scroll home. Using it leaves the square with its monsters still alive,
  // so the run must be cleared by the return itself and not by a last kill.
  const Names home = visit.ask(c3(msg::build_use_item(61)));
  EXPECT_NE(std::ranges::find(home, "respawned on map 0"), home.end());
  EXPECT_EQ(visit.world().event.kind, EventRun::Kind::None);
  const Names entered = visit.ask(c1(msg::build_enter_castle(1, CLOAK_SLOT - 12)));
  EXPECT_NE(std::ranges::find(entered, "castle entry result 0"), entered.end());
}

TEST(WorldEvents, BothEventsAreOpenNow) {
  Visit visit;
  // This uses answer and not ask because the test compares the body's bytes, which the names leave
  // out.
  const auto answer = visit.answer(c1(msg::build_event_entry_question(1, 3)));
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].body, (ovrid_client::test::Bytes{0x91, 2, 0}));
}

}  // namespace
}  // namespace ovrid_testserver::test

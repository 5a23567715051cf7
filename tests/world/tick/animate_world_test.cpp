/*
 * Plays animate_mobs over a snapshot and a gui that keep their state from one call to the next, so
 * each test changes the snapshot between calls and reads what the gui still holds. The clock stays
 * at 100 s throughout, and progress comes from the 0.05 s step given to each call. The first call
 * places the own point, and later calls are judged against it: a raised map_changes count makes it
 * jump, a changed tile makes it glide.
 */
#include <gtest/gtest.h>

#include "world/tick/animate_world.hpp"
#include "world/gui_fixture.hpp"

namespace ovrid_gui::test {
namespace {

class NoRolls final : public sound::RandomSource {
 public:
  // The highest roll in range for n of 1 or more; zero would wrap to the largest 32-bit value.
  std::uint32_t below(std::uint32_t n) override { return n - 1; }
};

class AnimateWorld : public WithGui {
 protected:
  AnimateWorld() {
    ovrid_client::client::OwnCharacter own;
    own.id = 1;
    own.x = 20;
    own.y = 30;
    snapshot.own_character = own;
  }
  ovrid_client::client::ClientState snapshot;
  NoRolls random;
  vocab::Instant now{std::chrono::seconds(100)};
};

TEST_F(AnimateWorld, AMapChangeClearsWhatTheLastVisitLeftAndStartsOnTheNewTile) {
  world::tick::animate_mobs(gui, snapshot, 0.05f, now, random);
  gui.effects.motions[9] = {};
  gui.view.walk_marker = {true, 25, 30};
  gui.effects.tile_marks.put_plain(3, 4, now);
  gui.effects.fades[1] = casts::FadeRecord{true, now};
  gui.effects.events.castle_event.entry_open = true;
  gui.effects.events.square_event.entry_open = true;

  snapshot.own_character->map_changes = 1;
  snapshot.own_character->x = 200;
  world::tick::animate_mobs(gui, snapshot, 0.05f, now, random);
  EXPECT_EQ(gui.effects.own_point, (casts::TilePoint{200, 30})) << "no glide across the map";
  EXPECT_FALSE(gui.effects.motions.contains(9));
  EXPECT_FALSE(gui.view.walk_marker.shown);
  EXPECT_TRUE(gui.effects.tile_marks.marks().empty());
  EXPECT_FALSE(gui.effects.events.castle_event.entry_open || gui.effects.events.square_event.entry_open);
  ASSERT_EQ(gui.effects.casts.running().size(), 1u) << "the arrival of a character fading in";

  world::tick::animate_mobs(gui, snapshot, 0.05f, now, random);
  EXPECT_EQ(gui.effects.casts.running().size(), 1u) << "once per arrival";
}

TEST_F(AnimateWorld, TheWalkMarkerGoesWhenTheOwnPointReachesIt) {
  gui.view.walk_marker = {true, 20, 31};
  world::tick::animate_mobs(gui, snapshot, 0.05f, now, random);
  EXPECT_TRUE(gui.view.walk_marker.shown);
  snapshot.own_character->y = 31;
  // Twenty steps of 0.05 s give one second of walking, enough for the one tile from y 30 to 31.
  for (int i = 0; i < 20; ++i) world::tick::animate_mobs(gui, snapshot, 0.05f, now, random);
  EXPECT_FALSE(gui.view.walk_marker.shown);
}

}  // namespace
}  // namespace ovrid_gui::test

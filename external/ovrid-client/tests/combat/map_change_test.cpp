// Placements of our character on a map: what they keep and clear, the map-change event, and the
// walk that it interrupts.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <vector>

#include "manual_clock.hpp"
#include "view_messages.hpp"
#include "view_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using namespace view;
using client::ClientEvent;
using region::TilePos;

// Plays server frames that put our character on a tile and checks the snapshot and the events that
// result. This helper filters out the MapChanged events in the order they came, so a test can
// compare the whole list and notice an extra one as well as a missing one. A placement on the same
// map keeps the monsters and players in view, one on another map empties both, and the events
// carry a running count of placements. The last test drives the client itself, since it needs the
// answer of a walk that a relocation cuts short.
std::vector<ClientEvent::MapChanged> map_changes(const std::vector<ClientEvent>& events) {
  std::vector<ClientEvent::MapChanged> found;
  for (const auto& event : events) {
    if (const auto* changed = event.get_if<ClientEvent::MapChanged>()) found.push_back(*changed);
  }
  return found;
}

TEST(MapChange, RespawnAfterDeathRestoresLifeAndValues) {
  auto setup = a_monster_and_a_player();
  // Our own id among the objects gone counts as our death, so the respawn starts from a dead
  // character whose view is still filled.
  setup.push_back(objects_gone(std::vector<ObjectId>{OWN}));
  const auto outcome = play_view(setup, {respawned(0, 140, 141, RespawnFigures{180, 90, 999, 123})});
  ASSERT_TRUE(outcome.snapshot && outcome.snapshot->own_character);
  const auto& own = *outcome.snapshot->own_character;
  EXPECT_EQ(own.alive, 1);
  EXPECT_EQ(own.hp, 180);
  EXPECT_EQ(own.mp, 90);
  EXPECT_EQ(own.experience, 999u);
  EXPECT_EQ(own.zen, 123u);
  EXPECT_EQ(own.x, 140);
  EXPECT_EQ(own.y, 141);
  // The same map keeps the view.
  EXPECT_EQ(outcome.snapshot->monsters.size(), 1u);
  EXPECT_EQ(outcome.snapshot->players.size(), 1u);
  // The world entry counted the first placement.
  EXPECT_EQ(map_changes(outcome.events), (std::vector<ClientEvent::MapChanged>{{TilePos{0, 140, 141}, 0, 2}}));
  EXPECT_TRUE(outcome.finished);
}

TEST(MapChange, RespawnWithoutFiguresKeepsTheValues) {
  const auto outcome = play_view({hp_changed(20), objects_gone(std::vector<ObjectId>{OWN})}, {respawned(0, 140, 141)});
  ASSERT_TRUE(outcome.snapshot && outcome.snapshot->own_character);
  EXPECT_EQ(outcome.snapshot->own_character->alive, 1);
  // 0 rather than 20: our death takes the hit points that were left, and a respawn without figures
  // brings none back.
  EXPECT_EQ(outcome.snapshot->own_character->hp, 0);
  EXPECT_EQ(outcome.snapshot->own_character->zen, 50'000u);
}

TEST(MapChange, ARelocationToAnotherMapEmptiesTheView) {
  const auto outcome = play_view(a_monster_and_a_player(), {relocated(0, 2, 20, 21), relocated(0, 2, 22, 23)});
  ASSERT_TRUE(outcome.snapshot && outcome.snapshot->own_character);
  EXPECT_EQ(outcome.snapshot->own_character->map, 2);
  // The world entry counts 1, the move to map 2 counts 2, and the second relocation counts 3
  // although it stays on map 2.
  EXPECT_EQ(outcome.snapshot->own_character->map_changes, 3u);
  EXPECT_TRUE(outcome.snapshot->monsters.empty());
  EXPECT_TRUE(outcome.snapshot->players.empty());
  // The middle value is 1 for both events, even though the second one starts and ends on map 2;
  // the respawn above, also on one map, gives 0. It is therefore no plain comparison of the old
  // map with the new.
  EXPECT_EQ(map_changes(outcome.events), (std::vector<ClientEvent::MapChanged>{{TilePos{2, 20, 21}, 1, 2},
                                                                               {TilePos{2, 22, 23}, 1, 3}}));
}

// A world-entry message that comes during the session is one more placement, not a fresh start:
// the count goes on to 2 instead of beginning again at 1.
TEST(MapChange, AWorldEntryInTheWorldPlacesUsAgain) {
  auto figures = WorldStart::default_figures();
  figures.zen = 1;  // the figures of this message are not used
  const auto outcome = play_view(a_monster_and_a_player(), {world_entry(Spot{3, 50, 60, 2}, figures)});
  ASSERT_TRUE(outcome.snapshot && outcome.snapshot->own_character);
  EXPECT_EQ(outcome.snapshot->own_character->map, 3);
  EXPECT_EQ(outcome.snapshot->own_character->zen, 50'000u);
  EXPECT_TRUE(outcome.snapshot->monsters.empty());
  EXPECT_EQ(map_changes(outcome.events), (std::vector<ClientEvent::MapChanged>{{TilePos{3, 50, 60}, 1, 2}}));
}

// Relies on the walk command.
TEST(MapChange, AWalkIsInterruptedAfterTheMapChangeEvent) {
  put_test_terrain(0, flat_grid(0));
  ScriptedServer server;
  auto steps = enter_world_steps();
  steps.push_back(send(marker("in the world")));
  steps.push_back(expect(request("walk", proto::FrameKind::C1, 0xD7)));
  steps.push_back(send(relocated(0, 2, 10, 10)));
  steps.push_back(stand_still(100ms));
  server.script(steps);
  // Nothing moves this clock on, so the walk can neither arrive nor time out, and the relocation
  // alone decides its answer.
  TestClient client{world_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(wait_marker(client, "in the world"));

  const auto walked = client.call(client->walk({2, 2, 2}, std::nullopt, 1000));
  // Read straight after the answer, before anything else is awaited. If the reply were given
  // before the event was recorded, the event could be missing here.
  const auto changes_at_answer = map_changes(client.events());
  ASSERT_FALSE(walked.has_value());
  EXPECT_EQ(walked.error(), client::WalkError::interrupted(client::WalkError::Interruption::Relocated));
  EXPECT_EQ(walked.error().to_string(), "interrupted: relocated");
  EXPECT_EQ(changes_at_answer.size(), 1u);
  EXPECT_TRUE(server.finished());
  clear_test_terrain();
}

}  // namespace
}  // namespace ovrid_client::test

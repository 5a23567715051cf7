// The shared start of the combat suite: a client that logs in and stands in the world.

#include <gtest/gtest.h>

#include "manual_clock.hpp"
#include "session_support.hpp"
#include "world_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using client::ClientStatus;

TEST(WorldStart, EntersTheWorldWithTheChosenCharacterAndFigures) {
  ScriptedServer server;
  const WorldStart start;
  auto steps = enter_world_steps(start);
  steps.push_back(stand_still(300ms));
  server.script(steps);
  TestClient client{world_config(server.port(), start), test_timings(), std::make_shared<ManualClock>()};

  const auto world = client.wait_status<ClientStatus::InWorld>();
  ASSERT_TRUE(world);
  const auto snapshot = client->build_snapshot();
  ASSERT_TRUE(snapshot->own_character);
  EXPECT_EQ(snapshot->own_character->name, "Hero");
  EXPECT_EQ(snapshot->own_character->x, 130);
  EXPECT_EQ(snapshot->own_character->zen, 50'000u);
  EXPECT_TRUE(server.finished());
}

}  // namespace
}  // namespace ovrid_client::test

// Turning: sent once and shown, refused while walking.

#include <gtest/gtest.h>

#include <functional>
#include <future>

#include "attack_requests.hpp"
#include "attack_session.hpp"
#include "manual_clock.hpp"
#include "reply_text.hpp"

namespace ovrid_client::test::attack {
namespace {

using namespace std::chrono_literals;
using client::FaceError;

// South is direction 5 in the request. The character starts out facing north, so the snapshot can
// show South only if the turn was taken over.
TEST(Facing, TurnsAndShowsTheNewFacing) {
  const Scene scene;
  ScriptedServer server;
  auto steps = scene_steps(scene);
  steps.push_back(script::expect(face(5)));
  server.script(steps);
  TestClient client{combat_config(server.port(), scene), combat_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(wait_scene(client, scene));

  EXPECT_EQ(text(client.call(client->face(proto::msg::Facing::South))), OK);
  // Built after the call has returned, so it must already hold the new facing; the script sends no
  // answer to the turn.
  const auto snapshot = client->build_snapshot();
  ASSERT_TRUE(snapshot->own_character);
  EXPECT_EQ(snapshot->own_character->facing, proto::msg::Facing::South);
  EXPECT_TRUE(server.finished());
}

// The script expects the walk and no face request, since the refusal must come before anything is
// sent.
TEST(Facing, IsRefusedWhileWalking) {
  // The walk needs terrain to cross, so the grid is in place before the client starts.
  put_test_terrain(0, flat_grid());
  const Scene scene;
  ScriptedServer server;
  auto steps = scene_steps(scene);
  steps.push_back(script::expect(script::request("walk", proto::FrameKind::C1, 0xD7)));
  steps.push_back(script::reached("walking"));
  steps.push_back(script::pause_until("answered"));
  steps.push_back(script::hold(20ms));
  server.script(steps);
  const auto clock = std::make_shared<ManualClock>();
  TestClient client{combat_config(server.port(), scene), combat_timings(), clock};
  ASSERT_TRUE(wait_scene(client, scene));

  auto walk = client.start(client->walk({3, 3, 3}, std::nullopt, 100));
  // Without this wait the turn could be asked for before the walk is under way.
  ASSERT_TRUE(server.wait_reached("walking"));
  EXPECT_EQ(text(client.call(client->face(proto::msg::Facing::South))), refusal<FaceError>(FaceError::Walking));
  // The clock is manual, so the walk ends only when the time is moved on for it.
  EXPECT_TRUE(answer_after_silence(*clock, std::move(walk)).has_value());
  server.resume("answered");
  EXPECT_TRUE(server.finished());
  // The terrain is set outside the client and would otherwise stay for later tests.
  clear_test_terrain();
}

}  // namespace
}  // namespace ovrid_client::test::attack

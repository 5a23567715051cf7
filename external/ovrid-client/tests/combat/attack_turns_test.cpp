// Swings at a turn that cannot take them: a character walking at the turn, and the self-cast
// that lasts one swing. The swings run on a manual clock that each test moves.

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "attack_pacing_scene.hpp"
#include "attack_requests.hpp"
#include "attack_session.hpp"
#include "manual_clock.hpp"

namespace ovrid_client::test::attack {
namespace {

using namespace std::chrono_literals;
using client::AttackError;

TEST(AttackPacing, ACharacterWalkingAtTheTurnDoesNotSwing) {
  put_test_terrain(0, flat_grid());
  const Scene scene = one_monster();
  ScriptedServer server;
  auto steps = scene_steps(scene);
  steps.push_back(script::expect(attack(NORTH, 1)));
  steps.push_back(script::send(damage(NORTH, 5)));
  steps.push_back(script::expect(script::request("walk", proto::FrameKind::C1, 0xD7)));
  steps.push_back(script::reached("walking"));
  steps.push_back(script::pause_until("answered"));
  steps.push_back(script::hold(20ms));
  server.script(steps);
  const auto clock = std::make_shared<ManualClock>();
  TestClient client{combat_config(server.port(), scene, SWING_MS), combat_timings(), clock};
  ASSERT_TRUE(wait_scene(client, scene));

  const auto t0 = clock->now();
  EXPECT_EQ(reply_text(client.call(client->attack_object(NORTH))), "ok 5");
  // The attack is in before the walk: calls started one after another begin in that order.
  auto waiting = client.start(client->attack_object(NORTH));
  auto walk = client.start(client->walk({3, 3, 3}, std::nullopt, 100));
  ASSERT_TRUE(server.wait_reached("walking"));
  ASSERT_TRUE(clock->advance_to(t0 + 300ms));
  EXPECT_EQ(reply_text(waiting.get()), AttackError{AttackError::Walking}.to_string());
  const auto reached = walk.get();
  ASSERT_TRUE(reached.has_value()) << reached.error().to_string();
  EXPECT_EQ(reached->x(), 133);
  server.resume("answered");
  EXPECT_TRUE(server.finished());
  clear_test_terrain();
}

// The self cast prepares only the next swing: any other swing in between uses it up.
TEST(AttackPacing, TheSelfCastLastsOneSwing) {
  const Scene scene = one_monster();
  ScriptedServer server;
  auto steps = scene_steps(scene);
  steps.push_back(script::expect(skill_on_target(0x3A, OWN)));
  steps.push_back(script::expect(attack(NORTH, 1)));
  steps.push_back(script::send(damage(NORTH, 5)));
  steps.push_back(script::expect(skill_on_target(0x3A, OWN)));
  steps.push_back(script::expect(skill_on_target(40, OWN)));
  steps.push_back(script::send(skill_used(40, OWN, OWN)));
  server.script(steps);
  const auto clock = std::make_shared<ManualClock>();
  TestClient client{combat_config(server.port(), scene, SWING_MS), combat_timings(), clock};
  ASSERT_TRUE(wait_scene(client, scene));

  EXPECT_EQ(reply_text(answer_after_silence(*clock, client.start(client->cast_self_skill()))), "ok");
  EXPECT_EQ(reply_text(answer_after_silence(*clock, client.start(client->attack_object(NORTH)))), "ok 5");
  EXPECT_EQ(reply_text(answer_after_silence(*clock, client.start(client->cast_area_skill(40)))), "ok");
  EXPECT_TRUE(server.finished());
}

}  // namespace
}  // namespace ovrid_client::test::attack

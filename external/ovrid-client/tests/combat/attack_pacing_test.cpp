// The turn of each swing, the time the server has to answer it, and what ends a swing that
// waits.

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

// The swings run on a manual clock: each test moves the time and looks at what was sent by then.
TEST(AttackPacing, TheNextSwingWaitsUntilTheSwingTimeHasPassed) {
  const Scene scene = one_monster();
  ScriptedServer server;
  const Capture swings;
  auto steps = scene_steps(scene);
  steps.push_back(script::expect(attack(NORTH, 1)).into(swings));
  steps.push_back(script::send(damage(NORTH, 5)));
  steps.push_back(script::expect(attack(NORTH, 1)).into(swings));
  steps.push_back(script::send(damage(NORTH, 6)));
  server.script(steps);
  const auto clock = std::make_shared<ManualClock>();
  TestClient client{combat_config(server.port(), scene, SWING_MS), combat_timings(), clock};
  ASSERT_TRUE(wait_scene(client, scene));

  const auto t0 = clock->now();
  EXPECT_EQ(reply_text(client.call(client->attack_object(NORTH))), "ok 5");
  auto second = client.start(client->attack_object(NORTH));
  ASSERT_TRUE(clock->advance_to(t0 + 199ms));
  EXPECT_EQ(swings.all().size(), 1u);
  EXPECT_FALSE(is_ready(second));
  ASSERT_TRUE(clock->advance_to(t0 + 200ms));
  EXPECT_EQ(reply_text(second.get()), "ok 6");
  EXPECT_TRUE(server.finished());
}

TEST(AttackPacing, ASwingWithoutAnAnswerEndsWhenItsTimeIsUp) {
  const Scene scene = one_monster();
  ScriptedServer server;
  auto steps = scene_steps(scene);
  steps.push_back(script::expect(attack(NORTH, 1)));
  steps.push_back(script::reached("swung"));
  steps.push_back(script::pause_until("answered"));
  server.script(steps);
  const auto clock = std::make_shared<ManualClock>();
  TestClient client{combat_config(server.port(), scene), combat_timings(30ms), clock};
  ASSERT_TRUE(wait_scene(client, scene));

  const auto t0 = clock->now();
  auto swing = client.start(client->attack_object(NORTH));
  ASSERT_TRUE(server.wait_reached("swung"));
  ASSERT_TRUE(clock->advance_to(t0 + 29ms));
  EXPECT_FALSE(is_ready(swing));
  ASSERT_TRUE(clock->advance_to(t0 + 30ms));
  EXPECT_EQ(reply_text(swing.get()), AttackError{AttackError::NoReplyToSwing}.to_string());
  server.resume("answered");
  EXPECT_TRUE(server.finished());
}

// The first swing is out and awaits its answer; the second takes its place and keeps the turn,
// and the first swing's late damage report does not answer the second, which is not yet sent.
TEST(AttackPacing, ANewerAttackSupersedesTheWaitingOneAndKeepsTheTurn) {
  const Scene scene = one_monster();
  ScriptedServer server;
  const Capture swings;
  auto steps = scene_steps(scene);
  steps.push_back(script::expect(attack(NORTH, 1)).into(swings));
  steps.push_back(script::reached("first sent"));
  steps.push_back(script::pause_until("second in"));
  steps.push_back(script::send(damage(NORTH, 99)));
  steps.push_back(script::expect(attack(NORTH, 1)).into(swings));
  steps.push_back(script::send(damage(NORTH, 8)));
  server.script(steps);
  const auto clock = std::make_shared<ManualClock>();
  TestClient client{combat_config(server.port(), scene, SWING_MS), combat_timings(), clock};
  ASSERT_TRUE(wait_scene(client, scene));

  const auto t0 = clock->now();
  auto first = client.start(client->attack_object(NORTH));
  ASSERT_TRUE(server.wait_reached("first sent"));
  auto second = client.start(client->attack_object(NORTH));
  EXPECT_EQ(reply_text(first.get()), AttackError{AttackError::Superseded}.to_string());
  server.resume("second in");
  // The late report has come and gone before the turn.
  ASSERT_EQ(client.wait_events<client::ClientEvent::ObjectDamaged>(1).size(), 1u);
  ASSERT_TRUE(clock->advance_to(t0 + 199ms));
  EXPECT_EQ(swings.all().size(), 1u);
  EXPECT_FALSE(is_ready(second));
  ASSERT_TRUE(clock->advance_to(t0 + 200ms));
  EXPECT_EQ(reply_text(second.get()), "ok 8");
  EXPECT_TRUE(server.finished());
}

}  // namespace
}  // namespace ovrid_client::test::attack

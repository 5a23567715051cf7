// The turn of each swing, the time the server has to answer it, and what ends a swing that
// waits.

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "attack_requests.hpp"
#include "attack_session.hpp"
#include "manual_clock.hpp"

namespace ovrid_client::test::attack {
namespace {

using namespace std::chrono_literals;
using client::AttackError;

constexpr ObjectId NORTH = 0x0102;  // (130, 128), straight ahead of the Elf
constexpr ObjectId OWN = 0x1234;
constexpr std::uint64_t SWING_MS = 200;

Scene one_monster() {
  Scene scene;
  scene.skills = {40};
  scene.monsters = {{.id = NORTH, .x = 130, .y = 128}};
  return scene;
}

template <class T>
bool is_ready(const std::future<T>& future) {
  return future.wait_for(0s) == std::future_status::ready;
}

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

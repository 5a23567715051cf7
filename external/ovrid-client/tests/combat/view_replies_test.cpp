// Replies that the messages about our own character settle: a point added for the stat asked
// for, a swing answered by its damage, and waiting commands failed by our death or a placement.
// These rely on the add-point, attack and walk commands.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "manual_clock.hpp"
#include "view_messages.hpp"
#include "view_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using namespace view;
using client::AttackError;
using client::WalkError;

// A face request may go ahead of a swing.
ScriptedServer::Options facing_allowed() {
  ScriptedServer::Options options;
  options.background.push_back(request("face", proto::FrameKind::C1, 0x18));
  return options;
}

// Enters the world with a monster and a player beside us, then plays `after` once the client
// has seen them. Each test's client runs on a clock that stands still: the answers settle the
// replies, never a reply or swing window that a busy machine lets run out first.
void play(ScriptedServer& server, std::vector<Step> after) {
  auto steps = enter_world_steps();
  for (const ServerFrame& frame : a_monster_and_a_player()) steps.push_back(send(frame));
  steps.push_back(send(marker("ready")));
  steps.insert(steps.end(), after.begin(), after.end());
  steps.push_back(stand_still(50ms));
  server.script(steps);
}

const Request plain_attack = request("attack", proto::FrameKind::C1, 0xD9);

TEST(ViewReplies, APointAddedAnswersOnlyTheStatAskedFor) {
  ScriptedServer server;
  play(server, {expect(request("add point", proto::FrameKind::C1, 0xF3, 0x06)), send(point_added(0, 77)),
                send(point_added(2, 260))});
  TestClient client{world_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(wait_marker(client, "ready"));
  const auto added = client.call(client->add_point(proto::msg::Stat::Vitality));
  ASSERT_TRUE(added.has_value());
  EXPECT_EQ(*added, 260);
  EXPECT_TRUE(server.finished());
}

TEST(ViewReplies, DamageToTheTargetAnswersTheSwing) {
  ScriptedServer server{facing_allowed()};
  play(server, {expect(plain_attack), send(damage(PLAYER, 7)), send(damage(MONSTER, 42))});
  TestClient client{world_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(wait_marker(client, "ready"));
  const auto hit = client.call(client->attack_object(MONSTER));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(*hit, 42);
  EXPECT_TRUE(server.finished());
}

TEST(ViewReplies, OurDeathFailsTheSwing) {
  ScriptedServer server{facing_allowed()};
  play(server, {expect(plain_attack), send(objects_gone(std::vector<ObjectId>{OWN}))});
  TestClient client{world_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(wait_marker(client, "ready"));
  const auto hit = client.call(client->attack_object(MONSTER));
  EXPECT_EQ(hit, (std::expected<std::uint16_t, AttackError>{std::unexpected(AttackError{AttackError::Dead})}));
  EXPECT_TRUE(server.finished());
}

TEST(ViewReplies, APlacementFailsTheSwing) {
  ScriptedServer server{facing_allowed()};
  play(server, {expect(plain_attack), send(relocated(0, 0, 100, 100))});
  TestClient client{world_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(wait_marker(client, "ready"));
  const auto hit = client.call(client->attack_object(MONSTER));
  EXPECT_EQ(hit,
            (std::expected<std::uint16_t, AttackError>{std::unexpected(AttackError{AttackError::TargetNotInView})}));
  EXPECT_TRUE(server.finished());
}

TEST(ViewReplies, OurDeathFailsTheWalk) {
  put_test_terrain(0, flat_grid(0));
  ScriptedServer server;
  play(server, {expect(request("walk", proto::FrameKind::C1, 0xD7)), send(object_died(OWN))});
  TestClient client{world_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(wait_marker(client, "ready"));
  const auto walked = client.call(client->walk({2, 2, 2}, std::nullopt, 1000));
  EXPECT_EQ(walked, (std::expected<region::TilePos, WalkError>{std::unexpected(WalkError{WalkError::Dead})}));
  EXPECT_EQ(client.events_of<client::ClientEvent::Died>().size(), 1u);
  EXPECT_TRUE(server.finished());
  clear_test_terrain();
}

}  // namespace
}  // namespace ovrid_client::test

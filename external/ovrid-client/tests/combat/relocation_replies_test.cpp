// The replies a relocation settles: teleports and gate moves, matched by their move number.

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

// The replies wait longer than in the other tests, so a busy machine does not time them out.
client::Timings patient_timings() {
  client::Timings timings = test_timings();
  timings.reply_medium = 2s;
  timings.reply_long = 2s;
  return timings;
}

// Relies on the teleport and gate commands.
TEST(MapChange, RelocationsSettleTeleportsAndGateMovesByMoveNumber) {
  put_test_terrain(0, flat_grid(0));
  WorldStart start;
  start.character.class_byte = 0x00;  // a wizard, who may teleport
  ScriptedServer server;
  auto steps = enter_world_steps(start);
  steps.push_back(send(skill_list(std::vector<std::uint8_t>{6})));
  steps.push_back(send(marker("skills sent")));
  steps.push_back(expect(request("teleport", proto::FrameKind::C3, 0x1C, 0x00)));
  steps.push_back(send(relocated(0, 0, 133, 134)));
  steps.push_back(expect(request("gate move", proto::FrameKind::C3, 0x1C, 0x05)));
  steps.push_back(send(relocated(0, 0, 140, 140)));  // a teleport's answer: the gate move waits on
  steps.push_back(send(relocated(5, 4, 60, 61)));
  steps.push_back(stand_still(100ms));
  server.script(steps);
  TestClient client{world_config(server.port(), start), patient_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(wait_marker(client, "skills sent"));

  const auto teleported = client.call(client->teleport(133, 134));
  ASSERT_TRUE(teleported.has_value());
  EXPECT_EQ(*teleported, (TilePos{0, 133, 134}));
  const auto gated = client.call(client->move_gate(5));
  ASSERT_TRUE(gated.has_value());
  EXPECT_EQ(*gated, (TilePos{4, 60, 61}));
  EXPECT_TRUE(server.finished());
  clear_test_terrain();
}

}  // namespace
}  // namespace ovrid_client::test

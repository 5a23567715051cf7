// The server's report of our own area skill: its hits went out with the swing, so the first
// report names no targets; a report without such a swing names them.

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

constexpr ObjectId NEAR_MONSTER = 0x0104;

// Relies on the attack command.
TEST(AreaSkillReport, TheReportOfAFreshSwingSendsNoSecondMultiHit) {
  WorldStart start;
  start.character.class_byte = 0x00;  // a wizard, who knows skill 9
  ScriptedServer server;
  auto steps = enter_world_steps(start);
  steps.push_back(send(skill_list(std::vector<std::uint8_t>{9})));
  steps.push_back(send(monsters_in_view(std::vector<MonsterSpec>{{NEAR_MONSTER, 3, 131, 131}})));
  steps.push_back(send(marker("ready")));
  steps.push_back(expect(request("area skill", proto::FrameKind::C3, 0x1E)));
  steps.push_back(expect(multi_hit(9, 130, 130, {NEAR_MONSTER})));
  steps.push_back(send(area_skill_used(9, OWN, 130, 130, 0)));
  steps.push_back(hold(100ms));
  steps.push_back(send(area_skill_used(9, OWN, 130, 130, 0)));
  steps.push_back(expect(multi_hit(9, 130, 130, {NEAR_MONSTER})));
  steps.push_back(stand_still(50ms));
  server.script(steps);
  // The swing's answer window is on a clock that stands still: the answer has all the time it needs.
  TestClient client{world_config(server.port(), start), test_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(wait_marker(client, "ready"));

  const auto cast = client.call(client->cast_area_skill(9));
  EXPECT_TRUE(cast.has_value());
  EXPECT_TRUE(server.finished());
}

}  // namespace
}  // namespace ovrid_client::test

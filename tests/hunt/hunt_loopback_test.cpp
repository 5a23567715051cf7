// One hunt through the whole client against the scripted game server over loopback: a knight is
// sent after a monster five tiles off, walks into reach, swings until the monster is gone, and
// the server sees the walk and the swings in that order.

#include <gtest/gtest.h>

#include <optional>

#include "app/session/tracked_task.hpp"
#include "attack_requests.hpp"
#include "hunt/run.hpp"
#include "ovrid_client/client/test_start.hpp"
#include "ovrid_client/sync/watch.hpp"
#include "app/session/session_fixture.hpp"
#include "session_support.hpp"
#include "view_messages.hpp"
#include "walk_requests.hpp"
#include "walk_session.hpp"
#include "world_session.hpp"

namespace ovrid_gui::test {
namespace {

namespace client = ovrid_client::client;
namespace script = ovrid_client::test::script;
namespace view = ovrid_client::test::view;
using ovrid_client::ObjectId;

constexpr ObjectId SPIDER = 0x0301;
constexpr std::uint8_t EAST = 3;

// The destructor aborts the hunt before it clears the terrain, which is test state kept outside
// the fixture. Members are then destroyed in reverse order, so the task goes before the server its
// client talks to.
class HuntLoopback : public WithRuntime {
 protected:
  HuntLoopback() { ovrid_client::test::put_test_terrain(0, ovrid_client::test::flat_grid(0)); }
  ~HuntLoopback() override {
    if (task) task->abort();
    ovrid_client::test::clear_test_terrain();
  }

  ovrid_client::test::ScriptedServer server{ovrid_client::test::moving_server_options()};
  std::optional<app::TaskHandle> task;
};

TEST_F(HuntLoopback, AKnightWalksToItsMonsterAndSwingsUntilItIsGone) {
  ovrid_client::test::WorldStart start;
  start.character = {"Hero", 50, 0x20};  // a knight: two tiles of reach
  const std::vector<view::MonsterSpec> spider{{.id = SPIDER, .monster_class = 3, .x = 135, .y = 130}};
  const std::vector<ObjectId> gone{SPIDER};
  std::vector<script::Step> steps = ovrid_client::test::enter_world_steps(start);
  steps.push_back(script::send(view::monsters_in_view(spider)));
  // Three steps east take the knight from x 130 to 133, two tiles from the spider at 135, which is
  // just his reach; the first swing must follow this packet.
  steps.push_back(script::expect(script::walk_packet({130, 130, {EAST, EAST, EAST}})));
  steps.push_back(script::expect(ovrid_client::test::attack::attack(SPIDER, EAST)));
  steps.push_back(script::send(view::damage(SPIDER, 30)));
  steps.push_back(script::expect(ovrid_client::test::attack::attack(SPIDER, EAST)));
  steps.push_back(script::send(view::object_died(SPIDER)));
  steps.push_back(script::send(view::objects_gone(gone)));
  // Holds the script here until the test resumes it by the same name, so it cannot run out while
  // the report and the last snapshot are read.
  steps.push_back(script::pause_until("end"));
  server.script(steps);

  auto started = client::start_client_tuned(ovrid_client::test::walk_config(server.port(), start),
                                            runtime->executor(),
                                            {.timings = ovrid_client::test::test_timings(), .seed = 7});
  ASSERT_TRUE(started);
  const auto handle = *started;
  // The hunt may start only once the spider is in a snapshot. Its mode names that monster and
  // auto_hunt is false, so without the spider in view it would end with reason 1 and no walk, the
  // same reason the test expects after the fight.
  ASSERT_TRUE(wait_until([&] { return !handle->build_snapshot()->monsters.empty(); }));

  // One sender serves for both the hunt's report and its other outcomes, so whatever it posts
  // arrives at this one receiver.
  auto [report, reports] = vocab::OutcomeQueue<vocab::ActionOutcome>::make();
  auto settings = ovrid_client::sync::make_watch(hunt::HuntSettings{});
  task.emplace(runtime->executor());
  task->start(hunt::run(hunt::HuntStart{
      .client = handle,
      .report = report,
      .outcomes = report,
      .settings = settings.second,
      .start_number = 3,
      .mode = vocab::HuntMode::from_bits(0x1000000 | SPIDER),
      .auto_hunt = false,
  }));

  std::optional<vocab::ActionOutcome> posted;
  ASSERT_TRUE(wait_until([&] {
    posted = reports.try_receive();
    return posted.has_value();
  }));
  // The first outcome posted has to be the end of the hunt; another kind gives a null pointer and
  // fails below.
  const auto* ended = posted->get_if<vocab::ActionOutcome::HuntEnded>();
  ASSERT_NE(ended, nullptr);
  EXPECT_EQ(ended->start_number, 3u);
  EXPECT_EQ(ended->reason, 1);  // its monster is gone and the hunt may not choose another
  const auto own = handle->build_snapshot()->own_character;
  ASSERT_TRUE(own);
  EXPECT_EQ(own->x, 133);
  server.resume("end");
  EXPECT_TRUE(server.finished());
}

}  // namespace
}  // namespace ovrid_gui::test

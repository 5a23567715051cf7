// The frame update with a character in the world: a hunt that an action stops mid-swing, and the
// late answer of its swing.

#include "app/dispatch.hpp"
#include "app/session/session_fixture.hpp"
#include "app/world_frame_fixture.hpp"

namespace ovrid_gui::app::world_frame_test {
namespace {

TEST_F(WorldFrame, AHuntStoppingActionAbortsTheHuntMidSwingAndItsLateAnswerPostsNothing) {
  (void)enter();
  ClientState state = in_world("Aria");
  ovrid_client::world::Monster spider;
  spider.id = 0x0101;
  spider.map = 2;
  spider.x = 131;
  spider.y = 131;
  state.monsters.push_back(spider);
  publish(state);
  (void)side.terrain->insert(2, std::make_shared<const ovrid_client::terrain::TerrainGrid>());
  app->session->start_hunt(vocab::HuntMode::from_bits(0x2000000), true);
  const TaskHandle hunt = app->session->hunt_task->task;
  auto swing = test::next_command(side);
  ASSERT_TRUE(swing && swing->is<client::ClientCommand::Attack>());

  carry_out(*app, UserAction::MoveGate{131, 131});
  EXPECT_FALSE(app->session->hunt_task);
  swing->get_if<client::ClientCommand::Attack>()->reply.send(std::unexpected(client::AttackError::NotInWorld));
  ASSERT_TRUE(test::wait_until([&] { return hunt.finished(); }));
  while (auto posted = app->session->app_messages.try_receive()) {
    EXPECT_FALSE(posted->is<ActionOutcome::HuntEnded>());
  }
}

}  // namespace
}  // namespace ovrid_gui::app::world_frame_test

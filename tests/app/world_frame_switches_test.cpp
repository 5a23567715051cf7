// The frame update with a character in the world: the switches written to "states.toml", and the
// PK switch's end of a hunt on a player.

#include "app/dispatch.hpp"
#include "app/world_frame_fixture.hpp"

namespace ovrid_gui::app::world_frame_test {
namespace {

TEST_F(WorldFrame, EverySwitchIsWrittenToTheStatesFile) {
  (void)enter();
  carry_out(*app, UserAction::ToggleMusic{});
  EXPECT_EQ(saved("Aria").music, false);
  carry_out(*app, UserAction::ToggleSound{});
  carry_out(*app, UserAction::TogglePk{});
  carry_out(*app, UserAction::ToggleMusic{});
  const config::Char table = saved("Aria");
  EXPECT_EQ(table.music, true);
  EXPECT_EQ(table.sound, false);
  EXPECT_EQ(table.pk, true);
  EXPECT_EQ(table.auto_hunt, false);

  // On, the switch resumes a hunt at once; off, it ends whichever hunt runs.
  carry_out(*app, UserAction::ToggleAutoHunt{});
  EXPECT_EQ(saved("Aria").auto_hunt, true);
  EXPECT_TRUE(app->session->hunt_task);
  carry_out(*app, UserAction::ToggleAutoHunt{});
  EXPECT_EQ(saved("Aria").auto_hunt, false);
  EXPECT_FALSE(app->session->hunt_task);
}

TEST_F(WorldFrame, PkOffEndsAHuntOnAPeacefulPlayerOnly) {
  (void)enter();
  app->pk = true;
  ClientState players = in_world("Aria");
  players.players.push_back(ovrid_client::world::Player{.name = "Bors", .id = 7, .state = 5});
  players.players.push_back(ovrid_client::world::Player{.name = "Cid", .id = 8, .state = 4});
  publish(players);
  const std::uint32_t on_player = 0x1000000 | 1u << 16;
  app->session->start_hunt(vocab::HuntMode::from_bits(on_player | 7), false);
  carry_out(*app, UserAction::TogglePk{});
  EXPECT_TRUE(app->session->hunt_task);
  carry_out(*app, UserAction::TogglePk{});  // on again: nothing to end
  app->session->start_hunt(vocab::HuntMode::from_bits(on_player | 8), false);
  carry_out(*app, UserAction::TogglePk{});
  EXPECT_FALSE(app->session->hunt_task);
}

}  // namespace
}  // namespace ovrid_gui::app::world_frame_test

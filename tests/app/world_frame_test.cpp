// The frame update with a character in the world: when the interface state is built and
// dropped, and the order of the in-world steps (the entry's event, the music and the sounds in
// world_frame_entry_sounds_test.cpp, the outcomes the frame handles itself in
// world_frame_outcomes_test.cpp and world_frame_hunt_test.cpp, the user actions in
// world_frame_actions_test.cpp, the switches in world_frame_switches_test.cpp).

#include "app/dispatch.hpp"
#include "app/session/session_fixture.hpp"
#include "app/world_frame_fixture.hpp"

namespace ovrid_gui::app::world_frame_test {
namespace {

TEST_F(WorldFrame, TheStateIsBuiltWithTheCharacterAndDroppedTwoSecondsAfterLeaving) {
  config::Char table;
  table.music = false;
  table.pk = true;
  table.names = false;
  ASSERT_TRUE(config::save_char("Aria", table, system_));

  publish(in_world(std::nullopt));
  (void)frame();
  EXPECT_FALSE(app->session->gui);  // no own character yet

  publish(in_world("Aria"));
  (void)frame();
  ASSERT_TRUE(app->session->gui);
  EXPECT_EQ(app->session->gui->character.name, "Aria");
  EXPECT_FALSE(app->session->gui->view.names_shown);
  EXPECT_FALSE(app->music);
  EXPECT_TRUE(app->pk);
  EXPECT_TRUE(app->sound_on);  // unset in the table: the switch stays

  app->session->entering_name = "Aria";
  (void)frame(milliseconds(100));
  carry_out(*app, UserAction::LeaveToCharacterList{});
  EXPECT_TRUE(app->session->frozen_snapshot);
  EXPECT_TRUE(app->session->gui->stay.leaving);
  publish(character_list());
  (void)frame(milliseconds(2099));
  EXPECT_TRUE(app->session->gui);  // the list came early: the world stays
  app->select_screen.notice = "旧的";
  (void)frame(milliseconds(2100));
  EXPECT_FALSE(app->session->gui);
  EXPECT_FALSE(app->session->frozen_snapshot);
  EXPECT_FALSE(app->session->entering_name);
  EXPECT_FALSE(app->select_screen.notice);
}

TEST_F(WorldFrame, AStopEndsTheSessionWithItsState) {
  (void)enter();
  side.stop(client::ClientStopReason{"wrong password", client::DisconnectReason::WrongPassword});
  (void)frame();
  EXPECT_FALSE(app->session);
  EXPECT_EQ(app->update_notice, "密码错误");
}

// Messages come before the state is built, the state before the sound queues and the update
// notices, the trade check before the hunt that entering starts, leaving before the close request.
TEST_F(WorldFrame, TheInWorldStepsRunInOrder) {
  post(ActionOutcome::Whisper{{}, "Bors", "早"});
  app->update_status->push_text("有新版本");
  app->update_status->set_state({update::UpdatePhase::Ready, 0, {0, 2, 4}});
  ClientState entering = in_world("Aria");
  entering.trade.emplace("Bors", 20);
  app->auto_hunt = true;
  publish(entering);
  (void)frame();
  ASSERT_TRUE(app->session->gui);
  GuiState& gui = *app->session->gui;
  // The whisper came before the state; the world view's first frame opened the bag for the trade.
  EXPECT_EQ(test::effect_of(gui), (Effect{{gold("有新版本")}, {"iButtonClick.wav", "iCreateWindow.wav"}}));
  EXPECT_EQ(gui.update.phase.phase, update::UpdatePhase::Ready);
  EXPECT_TRUE(app->session->hunt_task);  // entering started it after the trade check

  gui.update.restart_asked = true;
  sound::enqueue_sound(gui.audio, "eGem.wav");
  gui.audio.effects.push_back({"eMix.wav", 0.5f});
  sound::cancel_sound(gui.audio, "eBreak.wav");
  app->update_status->set_state({});
  post(ActionOutcome::Whisper{{}, "Bors", "早"});
  (void)frame(milliseconds(30));
  EXPECT_FALSE(app->session->hunt_task);  // the trade stops it
  EXPECT_FALSE(gui.update.restart_asked);
  EXPECT_TRUE(gui.audio.footsteps.empty() && gui.audio.effects.empty() && gui.audio.stops.empty());
  EXPECT_EQ(gui.log[1].text, "[私聊] 对 Bors：早");

  // A close waits while an item move is answered, then goes once.
  ASSERT_TRUE(test::wait_until([&] { return app->session->running_count() == 0; }));
  gui.requests.close_request = NpcKind{NpcKind::Shop{}};
  gui.requests.move_in_flight = test::move_from(ContainerKind::Inventory);
  (void)frame(milliseconds(60));
  EXPECT_TRUE(gui.requests.close_request);
  gui.requests.move_in_flight.reset();
  (void)frame(milliseconds(90));
  EXPECT_FALSE(gui.requests.close_request);
  EXPECT_TRUE(gui.requests.close_in_flight);
  EXPECT_EQ(app->session->tracked_count(), 1u);

  // The close goes out, and its outcome ends the close in flight.
  auto close = test::next_command(side);
  ASSERT_TRUE(close && close->get_if<client::ClientCommand::CloseNpc>());
  close->get_if<client::ClientCommand::CloseNpc>()->reply.send({});
  ASSERT_TRUE(test::wait_until([&] { return app->session->running_count() == 0; }));
  (void)frame(milliseconds(100));
  EXPECT_FALSE(gui.requests.close_in_flight);

  // The frame that drops the state sends no close it still held.
  carry_out(*app, UserAction::LeaveToCharacterList{});
  app->session->gui->requests.close_request = NpcKind{NpcKind::Warehouse{}};
  publish(character_list());
  const std::size_t tracked = app->session->tracked_count();
  (void)frame(milliseconds(2100));
  EXPECT_FALSE(app->session->gui);
  EXPECT_EQ(app->session->tracked_count(), tracked);
}

}  // namespace
}  // namespace ovrid_gui::app::world_frame_test

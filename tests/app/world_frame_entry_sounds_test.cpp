// The frame update with a character in the world: the entry's own event in the log, and the music
// and the queued sounds of the place.

#include <algorithm>

#include "app/dispatch.hpp"
#include "app/world_frame_fixture.hpp"
#include "panels/map_names.hpp"
#include "sound/fake_output.hpp"

namespace ovrid_gui::app::world_frame_test {
namespace {

TEST_F(WorldFrame, TheEntrysOwnEventReachesTheLog) {
  publish(character_list());
  (void)frame();
  carry_out(*app, UserAction::EnterWorld{"Aria"});
  // The library tells of the entry before the frame that first shows the character.
  side.events.send(client::ClientEvent{client::ClientEvent::EnteredWorld{own("Aria")}});
  GuiState& gui = enter();
  const std::vector<test::Logged> lines = test::effect_of(gui).lines;
  EXPECT_NE(std::ranges::find(lines, gold("Aria 进入了" + panels::map_name(2))), lines.end()) << test::effect_of(gui);
}

TEST_F(WorldFrame, ThePlaceChoosesTheMusicAndTheQueuedSoundsPlayOnce) {
  sound::testing::FakePlayer player;
  player.add_track("music/OvridTheme.mp3");
  player.add_track("music/Kaldor.mp3");
  player.add_effect("eGem.wav", 0.5);
  player.add_effect("pGetItem.wav", 0.5);
  app->sound = std::move(player.sound);

  GuiState& gui = enter();  // on map 2
  ASSERT_EQ(player.log->music_starts.size(), 1u);
  EXPECT_EQ(player.log->music_starts[0].file, player.data_dir / "music/Kaldor.mp3");
  sound::enqueue_sound(gui.audio, "pGetItem.wav");
  gui.audio.effects.push_back({"eGem.wav", 0.5f});
  (void)frame(milliseconds(30));
  (void)frame(milliseconds(60));
  EXPECT_EQ(player.log->plays.size(), 2u);
  app->sound_on = false;
  sound::enqueue_sound(gui.audio, "pGetItem.wav");
  (void)frame(milliseconds(90));
  EXPECT_EQ(player.log->plays.size(), 2u);
  EXPECT_TRUE(gui.audio.footsteps.empty());

  // Leaving keeps the place's music while the world is held, then the title music plays.
  carry_out(*app, UserAction::LeaveToCharacterList{});
  publish(character_list());
  (void)frame(milliseconds(1000));
  EXPECT_EQ(player.log->music_starts.size(), 1u);
  (void)frame(milliseconds(2090));
  ASSERT_EQ(player.log->music_starts.size(), 2u);
  EXPECT_EQ(player.log->music_starts[1].file, player.data_dir / "music/OvridTheme.mp3");
}

}  // namespace
}  // namespace ovrid_gui::app::world_frame_test

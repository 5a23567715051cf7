// The player's switches (auto-hunt, PK, music, sound), saved with the character at every flip, and
// the update task of the session.

#include <algorithm>

#include "app/app.hpp"
#include "config/states.hpp"
#include "hunt/run.hpp"

namespace ovrid_gui::app {

using world::GuiState;

namespace {

// A PK status above this marks a player whom a hunt may go on attacking with PK off.
constexpr std::uint8_t highest_peaceful_pk_state = 4;

}  // namespace

void App::save_char_settings() {
  if (!session || !session->gui) return;
  GuiState& gui = *session->gui;
  config::Char& table = gui.character.table;
  table.auto_hunt = auto_hunt;
  table.pk = pk;
  table.music = music;
  table.sound = sound_on;
  (void)config::save_char(gui.character.name, table, *system);
}

void App::toggle_auto_hunt() {
  auto_hunt = !auto_hunt;
  if (!session) return;
  save_char_settings();
  const std::uint64_t started_before = session->hunt_starts;
  if (auto_hunt) session->resume_hunt(true);
  // Off, or blocked from resuming: whoever started the running hunt, it ends.
  if (session->hunt_starts == started_before) session->abort_hunt();
}

void App::toggle_pk() {
  const bool was_on = pk;
  pk = !pk;
  save_char_settings();
  if (!session || !was_on || !session->hunt_task || !session->hunt_task->attacks_player) return;
  const auto snapshot = session->client->build_snapshot();
  const ovrid_client::ObjectId target = session->hunt_task->target;
  const auto& players = snapshot->players;
  const auto player = std::ranges::find(players, target, &ovrid_client::world::Player::id);
  if (player == players.end() || player->state > highest_peaceful_pk_state) return;
  if (auto_hunt) {
    session->start_hunt(hunt::RESUMED_HUNT, true);
  } else {
    session->abort_hunt();
  }
}

void App::toggle_music() {
  music = !music;
  save_char_settings();
}

void App::toggle_sound() {
  sound_on = !sound_on;
  save_char_settings();
}

// A build that can only announce updates sends the player to the website; one that can install
// them asks first, unless the player already answered.
void App::start_update_task() {
  if (!session || session->update_task || update_mode == UpdateMode::NoPlatform) return;
  auto mode = update::task::UpdateMode::NoticeOnly;
  if (update_mode == UpdateMode::Install) {
    if (!auto_update) {
      update_choice_pending = true;
      return;
    }
    mode = *auto_update ? update::task::UpdateMode::Download : update::task::UpdateMode::Ask;
  }
  run_update_task(mode);
}

// The player took up the offer: the download starts in place of the task that announced it.
void App::restart_update_task() {
  if (!session || update_mode != UpdateMode::Install) return;
  update_status->withdraw_offer();
  run_update_task(update::task::UpdateMode::Download);
}

void App::run_update_task(update::task::UpdateMode mode) {
  update::task::TaskSetup setup{update_host, update_timing, runtime->blocking_executor(), clock};
  session->start_update_task(update::task::run(session->client, update_status, mode, std::move(setup)));
}

}  // namespace ovrid_gui::app

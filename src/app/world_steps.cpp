// The frame update's steps while a character is in the world, or the world is still on screen:
// the interface state is built on the first frame that shows the character and dropped once the
// character list shows and the frozen world has been held long enough; in between, the client's
// events, the sound queues, the NPC close request and the update status pass through it.

#include "app/action/action_tasks.hpp"
#include "app/app.hpp"
#include "app/events/apply_events.hpp"
#include "config/settings.hpp"
#include "config/states.hpp"
#include "feedback/message_log.hpp"
#include "footsteps/grids.hpp"
#include "hunt/run.hpp"
#include "tables/client_tables.hpp"
#include "update/ui/update_ui.hpp"

namespace ovrid_gui::app {

using world::GuiState;

namespace {

namespace client = ovrid_client::client;

}  // namespace

// A trade and a hunt do not mix: the hunt would walk away from the trade.
void App::stop_hunt_in_trade() {
  if (!session || !(*snapshot_)->trade) return;
  session->abort_hunt();
}

// The character's switches come from its table; a missing value keeps the current switch.
void App::enter_world_state() {
  if (!session || session->gui || !status()->is<client::ClientStatus::InWorld>()) return;
  const auto& own = (*snapshot_)->own_character;
  if (!own) return;
  config::Char table = config::load_char(own->name, *system);
  auto_hunt = table.auto_hunt.value_or(auto_hunt);
  pk = table.pk.value_or(pk);
  music = table.music.value_or(music);
  sound_on = table.sound.value_or(sound_on);
  ovrid_client::client::EventReceiver events =
      session->entry_events ? std::move(*session->entry_events) : session->client->subscribe_events();
  session->entry_events.reset();
  session->gui.emplace(world::make_gui_state(std::move(events), footsteps::grids(), own->name, std::move(table)));
  session->gui->log = feedback::MessageLog(clock);
  if (auto_hunt) session->start_hunt(hunt::RESUMED_HUNT, true);
  start_update_task();
}

// The world stays on screen until the frozen snapshot is 2 s old, even when the list came first.
void App::leave_world_state() {
  if (!session || !session->gui || !status()->is<client::ClientStatus::CharacterList>()) return;
  if (!session->freeze_over(now_)) return;
  session->gui.reset();
  session->frozen_snapshot.reset();
  session->entering_name.reset();
  select_screen = {};
}

// The queues are emptied every frame, heard or not: without an audio device they would grow for
// the whole stay.
void App::apply_events_and_sounds() {
  if (!session || !session->gui) return;
  GuiState& gui = *session->gui;
  apply_world_events(gui, **snapshot_, *tables::built_in_client_tables().item_attrs, now_);
  sound::play_queued_sounds(sound, gui.audio, sound_on);
}

// One close at a time, and never while an item move or a mix still waits for its answer.
void App::send_close_request() {
  if (!session || !session->gui) return;
  GuiState& gui = *session->gui;
  if (gui.requests.move_in_flight || gui.requests.mix_in_flight || !gui.requests.close_request) return;
  const vocab::NpcKind kind = *std::exchange(gui.requests.close_request, std::nullopt);
  gui.requests.close_in_flight = true;
  session->spawn_tracked([&](session::ClientHandle handle) {
    return action::close_npc_window(std::move(handle), tables::built_in_client_tables().item_attrs, kind);
  });
}

// The phase as the notice shows it this frame; a build no longer offered or ready takes the
// restart window's ask with it. The task's texts go to the log in gold.
void App::copy_update_status() {
  if (!session || !session->gui) return;
  GuiState& gui = *session->gui;
  gui.update.phase = update_status->phase();
  if (gui.update.phase.phase == update::UpdatePhase::Idle) gui.update.restart_asked = false;
  for (std::string& text : update_status->take_texts()) gui.log.push_string(std::move(text), feedback::LOG_GOLD);
}

// The question shows only in the world; closing it counts as no. Its answer is kept for the run
// and in the settings file, whose write may fail without a word.
void App::show_update_choice() {
  if (!update_choice_pending || !in_world_mode()) {
    update::take_down_auto_update_window();
    return;
  }
  const update::ModalAnswer answer = update::auto_update_window();
  if (answer == update::ModalAnswer::NoAnswer) return;
  update_choice_pending = false;
  auto_update = answer == update::ModalAnswer::Confirm;
  (void)config::set_auto_update(*auto_update, *system);
  start_update_task();
}

}  // namespace ovrid_gui::app

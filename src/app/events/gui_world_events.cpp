// The interface state's side of the client events: its parts handed to the applier, one clock
// reading per event, the UI thread's random choices.

#include <chrono>

#include "app/events/event_applier.hpp"
#include "world/gui_state.hpp"

namespace ovrid_gui::world {

using app::EventSinks;
using app::MonsterLookShoots;
using app::monster_look_shoots;
using app::apply_pending_events;
using app::EventContext;

void GuiState::apply_world_events(const ClientState& snapshot, const ovrid_client::data::ItemAttrs& item_attrs,
                                  std::chrono::steady_clock::time_point now) {
  EventSinks sinks{log,
                   audio.sounds,
                   audio.sounds_to_stop,
                   chat.whisper_partners,
                   stay.skip_welcome,
                   social.letters_requested,
                   social.pending_friend_add,
                   social.pending_friend_delete,
                   dialogs.npc_talk,
                   effects};
  const MonsterLookShoots looks = monster_look_shoots;
  apply_pending_events(link.events, sinks, [&] {
    return EventContext{snapshot, &item_attrs, now, sound::thread_random(), looks};
  });
}

}  // namespace ovrid_gui::world

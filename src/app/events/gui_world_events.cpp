// The interface state's side of the client events: its parts handed to the applier, the UI
// thread's random choices.

#include "app/events/gui_world_events.hpp"

#include "app/events/event_applier.hpp"

namespace ovrid_gui::app {

void apply_world_events(world::GuiState& gui, const ClientState& snapshot, const ovrid_client::data::ItemAttrs& item_attrs,
                        Instant now) {
  EventSinks sinks{gui.log,
                   gui.audio.footsteps,
                   gui.audio.stops,
                   gui.chat.whisper_partners,
                   gui.stay.skip_welcome,
                   gui.social.letters_requested,
                   gui.social.pending_friend_add,
                   gui.social.pending_friend_delete,
                   gui.dialogs.npc_talk,
                   gui.effects};
  const MonsterLookShoots looks = monster_look_shoots;
  apply_pending_events(gui.link.events, sinks, [&] {
    return EventContext{snapshot, &item_attrs, now, sound::thread_random(), looks};
  });
}

}  // namespace ovrid_gui::app

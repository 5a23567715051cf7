#pragma once
// The client's events applied to the stay's state: each kind goes to the one feature that owns
// what it changes (the log, the sounds, the chat, the friends panel, the effects, the Castle's and
// the Square's records, the stay itself), found by overload resolution.

#include <functional>

#include "ovrid_client/client/events.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/sync/broadcast.hpp"
#include "vocab/event_context.hpp"
#include "world/gui_state.hpp"

namespace ovrid_gui::app {

void apply_event(world::GuiState& gui, const ovrid_client::client::ClientEvent& event,
                 const vocab::EventContext& context);

// Applies every event the receiver holds, oldest first, and returns without waiting once it is
// empty or closed. Events lost because the interface fell behind are skipped: the count is logged
// at debug level. `context_at` gives each event's context (one clock reading per event).
void apply_pending_events(ovrid_client::sync::BroadcastReceiver<ovrid_client::client::ClientEvent>& receiver,
                          world::GuiState& gui, const std::function<vocab::EventContext()>& context_at);

// Takes every event waiting on the stay's link; `now` is the frame's instant.
void apply_world_events(world::GuiState& gui, const ovrid_client::client::ClientState& snapshot,
                        const ovrid_client::data::ItemAttrs& item_attrs, vocab::Instant now);

}  // namespace ovrid_gui::app

#pragma once
// What the Square's events do to its record: the battle's state and the result with its ranking.

#include "ovrid_client/client/events.hpp"
#include "square/event.hpp"
#include "vocab/event_context.hpp"

namespace ovrid_gui::square {

using ovrid_client::client::ClientEvent;

void on(SquareEvent& square, const ClientEvent::SquareState& event, const vocab::EventContext& context);
void on(SquareEvent& square, const ClientEvent::EventResult& event, const vocab::EventContext& context);

}  // namespace ovrid_gui::square

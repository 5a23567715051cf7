/*
 * Hands the Square's two client events to the functions that change its record, with the context's
 * time as the moment of arrival.
 */
#include "square/client_events.hpp"

namespace ovrid_gui::square {

void on(SquareEvent& square, const ClientEvent::SquareState& event, const vocab::EventContext& context) {
  on_state(square, event.state, context.now);
}

void on(SquareEvent& square, const ClientEvent::EventResult& event, const vocab::EventContext& context) {
  show_event_result(square, ranking_of(event.ranking), context.now);
}

}  // namespace ovrid_gui::square

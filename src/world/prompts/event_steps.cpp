/*
 * Runs the entry and result windows of two events through one shared template. castle_step and
 * square_step each supply their functions and texts; event_step shows the entry list, logs a
 * refusal, turns the answer into an action and then shows the result.
 */
#include "world/prompts/event_steps.hpp"

#include "feedback/message_log.hpp"
#include "castle/windows.hpp"
#include "modals/modal.hpp"
#include "square/windows.hpp"

namespace ovrid_gui::world::prompts {
namespace {

// What differs between the events. Both answer with square::EntryAnswer, so the shared flow can
// test for a missing item the same way.
template <class Event>
struct EventWindows {
  square::EntryAnswer (*show_entry)(Event&, const ovrid_client::client::OwnCharacter&,
                                    const ovrid_client::world::Inventory&, input::FrameInput&);
  std::optional<vocab::UserAction> (*entry_action)(const square::EntryAnswer&);
  void (*show_result)(Event&, input::FrameInput&);
  const char* entry_id;
  std::string_view refusal;  // the log line of an entry without the own row's item
};

template <class Event>
std::optional<vocab::UserAction> event_step(const PromptFrame& frame, Event& event, const EventWindows<Event>& windows) {
  std::optional<vocab::UserAction> action;
  if (frame.snapshot.own_character) {
    const square::EntryAnswer answer =
        windows.show_entry(event, *frame.snapshot.own_character, frame.snapshot.inventory, frame.keys);
    if (std::holds_alternative<square::MissingTicket>(answer)) frame.gui.log.push(windows.refusal, feedback::LOG_RED);
    action = windows.entry_action(answer);
  } else {
    // The entry list needs the own character, so without one its window is taken down; the result
    // window below still runs.
    modals::close_modal(windows.entry_id);
  }
  // Yields no action, so the step returns the entry list's.
  windows.show_result(event, frame.keys);
  return action;
}

}  // namespace

std::optional<vocab::UserAction> castle_step(const PromptFrame& frame) {
  return event_step(frame, frame.gui.effects.events.castle_event,
                    EventWindows<castle::CastleEvent>{castle::show_entry, castle::entry_action, castle::show_result,
                                                      castle::ENTRY_WINDOW_ID, castle::MISSING_CLOAK_TEXT});
}

std::optional<vocab::UserAction> square_step(const PromptFrame& frame) {
  return event_step(frame, frame.gui.effects.events.square_event,
                    EventWindows<square::SquareEvent>{square::show_entry, square::entry_action, square::show_result,
                                                      square::ENTRY_WINDOW_ID, square::MISSING_TICKET_TEXT});
}

}  // namespace ovrid_gui::world::prompts

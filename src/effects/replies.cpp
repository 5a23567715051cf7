/*
 * Settles the two entry windows once an answer arrives. Each handler clears its window's busy
 * flag, returns on success, and otherwise logs one red line from a template that both share. Error
 * kinds the template doesn't test for give an empty line, which log_red drops, so they stay quiet.
 */
#include "effects/replies.hpp"

#include <string>

#include "castle/event.hpp"
#include "feedback/reply_line.hpp"
#include "modals/message_box.hpp"
#include "square/event.hpp"

namespace ovrid_gui::effects {

namespace {

namespace client = ovrid_client::client;
using feedback::concat;
using feedback::Line;

// The Castle and Square entries answer alike; only the missing item and the refusal texts differ.
template <class Error, class RefusalText>
Line entry_error_line(const Error& error, std::string_view event_name, typename Error::Kind no_item_in_slot,
                      std::string_view no_item_line, RefusalText refusal_text) {
  if (error == Error::Dead) return concat({"已经死了，不能进入", event_name});
  if (error == no_item_in_slot) return std::string(no_item_line);
  // The payload is read only after the kind is known to be Refused, so the test has to stay in
  // front of std::get.
  if (error == Error::Refused) return refusal_text(std::get<1>(error.payload()));
  if (error == Error::NoAnswer) return concat({"进入", event_name, "没有回应"});
  return std::nullopt;
}

}  // namespace

void on(EventWindows& events, feedback::MessageLog& log, const vocab::outcome::EnterCastle& done) {
  const auto& result = done.result;
  // Cleared before the result is looked at, so a failed entry frees the window just as a
  // successful one does.
  events.castle_event.busy = false;
  if (result) return;
  feedback::log_red(log, entry_error_line(result.error(), modals::CASTLE_NAME, client::CastleEntryError::NoCloakInSlot,
                                          "背包里没有透明披风", castle::entry_refusal_text));
}

void on(EventWindows& events, feedback::MessageLog& log, const vocab::outcome::EnterSquare& done) {
  const auto& result = done.result;
  events.square_event.busy = false;
  if (result) return;
  feedback::log_red(log, entry_error_line(result.error(), modals::SQUARE_NAME, client::SquareEntryError::NoTicketInSlot,
                                          square::MISSING_TICKET_TEXT, square::entry_refusal_text));
}

}  // namespace ovrid_gui::effects

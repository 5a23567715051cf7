/*
 * Turns the errors of castle entry, square entry and event questions into text. Each error kind
 * has a fixed phrase, some of them shared with other families. An entry that was refused also
 * shows the refusal's name or code after the phrase, as in "refused: TooLow".
 */
#include "ovrid_client/client/event_errors.hpp"

#include "error_texts.hpp"

namespace ovrid_client::client {

namespace {

using namespace texts;

// Refusals display as their names; the two lists differ only in their first entry.
std::string refusal_text(std::string_view first_name, std::uint8_t index, const std::uint8_t* other_code) {
  // Index 0 belongs to the first name, so the shared names start at index 1: index 2 gives
  // "TooHigh". Both refusal enums have to keep this order.
  static constexpr std::string_view shared_names[] = {"NotOpen", "TooHigh", "TooLow", "Full", "Outlaw"};
  // A code wins over the index, so a refusal that carries 9 reads "Other(9)" whatever its kind.
  if (other_code) return "Other(" + std::to_string(*other_code) + ")";
  if (index == 0) return std::string{first_name};
  if (index <= std::size(shared_names)) return std::string{shared_names[index - 1]};
  return {};
}

// get_if yields null unless the payload holds a byte, and that null is how the function above
// tells a named refusal from one with a code.
template <class Refusal>
std::string refusal_text(std::string_view first_name, const Refusal& why) {
  return refusal_text(first_name, static_cast<std::uint8_t>(why.kind()), std::get_if<std::uint8_t>(&why.payload()));
}

// The switch has no default, so a compiler that warns about unhandled enumerators points at a kind
// added without a phrase. The empty text after it serves values outside the enum.
std::string_view text(CastleEntryErrorKind kind) {
  switch (kind) {
    using enum CastleEntryErrorKind;
    case NotInWorld: return not_in_world;
    case Dead: return dead;
    case EntryPending: return entry_pending;
    case NoCloakInSlot: return "no cloak in that slot";
    case Refused: return refused;
    case NoAnswer: return no_answer;
    case ClientStopped: return client_stopped;
  }
  return {};
}

std::string_view text(SquareEntryErrorKind kind) {
  switch (kind) {
    using enum SquareEntryErrorKind;
    case NotInWorld: return not_in_world;
    case Dead: return dead;
    case EntryPending: return entry_pending;
    case NoTicketInSlot: return "no ticket in that slot";
    case Refused: return refused;
    case NoAnswer: return no_answer;
    case ClientStopped: return client_stopped;
  }
  return {};
}

std::string_view text(EventInfoErrorKind kind) {
  switch (kind) {
    using enum EventInfoErrorKind;
    case NotInWorld: return not_in_world;
    case QuestionPending: return "another question is on its way";
    case NoSuchTier: return "no such tier";
    case NoAnswer: return no_answer;
    case ClientStopped: return client_stopped;
  }
  return {};
}

}  // namespace

std::string CastleEntryRefusal::to_string() const { return refusal_text("NoCloak", *this); }
std::string SquareEntryRefusal::to_string() const { return refusal_text("NoTicket", *this); }

std::string CastleEntryError::to_string() const {
  // std::get throws when the payload holds another type, so an error of kind Refused must be built
  // with its refusal.
  if (kind() == Refused) return with_detail(text(kind()), std::get<CastleEntryRefusal>(payload()).to_string());
  return std::string{text(kind())};
}

std::string SquareEntryError::to_string() const {
  if (kind() == Refused) return with_detail(text(kind()), std::get<SquareEntryRefusal>(payload()).to_string());
  return std::string{text(kind())};
}

// This family shows no payload, so the phrase is the whole text.
std::string EventInfoError::to_string() const { return std::string{text(kind())}; }

}  // namespace ovrid_client::client

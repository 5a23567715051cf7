/*
 * Turns the errors of entering, character handling, state queries and the update service into
 * text. An overload of text() maps each kind to a fixed phrase, and phrases shared between errors
 * come from the texts namespace. The to_string methods start from that phrase and add the
 * payload's detail for the kinds that carry one. The kind has to be tested before std::get reads
 * the payload, since std::get throws when the variant holds another type.
 */
#include "ovrid_client/client/session_errors.hpp"

#include "error_texts.hpp"

namespace ovrid_client::client {

namespace {

using namespace texts;

std::string_view text(EnterErrorKind kind) {
  switch (kind) {
    using enum EnterErrorKind;
    case NotChoosing: return "not choosing a character";
    case NoSuchCharacter: return no_such_character;
    case ClientStopped: return client_stopped;
  }
  // Reached only by a value outside the enumerators, which gives an empty text. With no default in
  // the switch, compilers that warn about unhandled enumerators can point at a kind added without
  // a phrase.
  return {};
}

std::string_view text(DeleteCharacterErrorKind kind) {
  switch (kind) {
    using enum DeleteCharacterErrorKind;
    case NotAtCharacterList: return not_at_character_list;
    case NoSuchCharacter: return no_such_character;
    case Refused: return refused;
    case NoAnswer: return no_answer;
    case ClientStopped: return client_stopped;
  }
  return {};
}

std::string_view text(StateErrorKind kind) {
  switch (kind) {
    using enum StateErrorKind;
    case NotInWorld: return not_in_world;
    case ClientStopped: return client_stopped;
  }
  return {};
}

std::string_view text(CreateCharacterErrorKind kind) {
  switch (kind) {
    using enum CreateCharacterErrorKind;
    case NotAtCharacterList: return not_at_character_list;
    case BadName: return "bad name";
    case SlotsFull: return "all character slots are taken";
    case NameTaken: return "name taken";
    case Refused: return refused;
    case NoAnswer: return no_answer;
    case ClientStopped: return client_stopped;
  }
  return {};
}

std::string_view text(UpdateServiceErrorKind kind) {
  switch (kind) {
    using enum UpdateServiceErrorKind;
    case NotConnected: return "not connected";
    case NoAnswer: return no_answer;
    case BuildGone: return "the build is gone";
    case Busy: return "busy";
    case BadRequest: return "bad request";
    case ClientStopped: return client_stopped;
  }
  return {};
}

// Refused shows the server's text after a colon when it gave one, even an empty one.
std::string refused_with(const std::string* server_text) {
  return server_text ? with_detail(refused, *server_text) : std::string{refused};
}

}  // namespace

std::string EnterError::to_string() const { return std::string{text(kind())}; }

std::string DeleteCharacterError::to_string() const {
  // get_if gives null when the refusal carries no string, and refused_with then leaves the bare
  // phrase.
  if (kind() == Refused) return refused_with(std::get_if<std::string>(&payload()));
  return std::string{text(kind())};
}

std::string StateError::to_string() const { return std::string{text(kind())}; }

std::string CreateCharacterError::to_string() const {
  switch (kind()) {
    // The payload of BadName is a NameError, whose own text says what is wrong with the name.
    case BadName: return with_detail(text(kind()), std::get<proto::NameError>(payload()).to_string());
    case Refused: return refused_with(std::get_if<std::string>(&payload()));
    default: return std::string{text(kind())};
  }
}

std::string UpdateServiceError::to_string() const {
  // Busy carries the time to wait: a payload of 1500 ms reads "busy, retry in 1500 ms".
  if (kind() == Busy) {
    return "busy, retry in " + std::to_string(std::get<std::chrono::milliseconds>(payload()).count()) + " ms";
  }
  return std::string{text(kind())};
}

}  // namespace ovrid_client::client

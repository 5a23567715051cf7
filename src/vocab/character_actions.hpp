#pragma once
// The character-list requests a screen hands to the frame update, and the outcomes their tasks
// post. The application's UserAction and ActionOutcome variants hold these records as their
// alternatives of the same names; the select screen and its tasks only know these.

#include <cstdint>
#include <expected>
#include <string>
#include <variant>

#include "ovrid_client/client/session_errors.hpp"

namespace ovrid_gui::vocab::action {

// Drop the session and go back to the login form.
struct EndSession {
  friend bool operator==(const EndSession&, const EndSession&) = default;
};
struct EnterWorld {
  std::string name;
  friend bool operator==(const EnterWorld&, const EnterWorld&) = default;
};
// `class_index` 0 to 4 as the create window offers them; the task turns it into the class byte.
struct CreateCharacter {
  std::string name;
  std::uint8_t class_index = 0;
  friend bool operator==(const CreateCharacter&, const CreateCharacter&) = default;
};
struct DeleteCharacter {
  std::string name;
  friend bool operator==(const DeleteCharacter&, const DeleteCharacter&) = default;
};
struct LeaveToCharacterList {
  friend bool operator==(const LeaveToCharacterList&, const LeaveToCharacterList&) = default;
};

}  // namespace ovrid_gui::vocab::action

namespace ovrid_gui::vocab::outcome {

namespace client = ovrid_client::client;

struct EnterWorld {
  std::expected<void, client::EnterError> result;
};
// Success carries the created character's name.
struct CreateCharacter {
  std::expected<std::string, client::CreateCharacterError> result;
};
struct DeleteCharacter {
  std::expected<void, client::DeleteCharacterError> result;
};
struct LeaveToCharacterList {
  std::expected<void, client::StateError> result;
};

}  // namespace ovrid_gui::vocab::outcome

namespace ovrid_gui::vocab {

// What the select screen and the character windows can ask for in a frame.
using SelectAction = std::variant<vocab::action::EndSession, vocab::action::EnterWorld, vocab::action::CreateCharacter,
                                  vocab::action::DeleteCharacter, vocab::action::LeaveToCharacterList>;

}  // namespace ovrid_gui::vocab

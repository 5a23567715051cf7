#pragma once
// What a screen hands the frame update for one frame, and what the action tasks post back on the
// session's queue. Both grow with the screens that produce them; the character-list records come
// from character_actions.hpp.

#include <variant>

#include "app/character_actions.hpp"

namespace ovrid_gui::app {

namespace action {

// Start a session from the login form.
struct StartSession {
  friend bool operator==(const StartSession&, const StartSession&) = default;
};
// The entering overlay's way back; the same as EndSession.
struct BackToLogin {
  friend bool operator==(const BackToLogin&, const BackToLogin&) = default;
};
struct Exit {
  friend bool operator==(const Exit&, const Exit&) = default;
};
struct RestartForUpdate {
  friend bool operator==(const RestartForUpdate&, const RestartForUpdate&) = default;
};

}  // namespace action

using UserAction = std::variant<action::StartSession, action::EndSession, action::EnterWorld, action::CreateCharacter,
                                action::DeleteCharacter, action::LeaveToCharacterList, action::BackToLogin,
                                action::Exit, action::RestartForUpdate>;

using ActionOutcome = std::variant<outcome::EnterWorld, outcome::CreateCharacter, outcome::DeleteCharacter,
                                   outcome::LeaveToCharacterList>;

// The select screen's requests are a subset of the frame's actions.
[[nodiscard]] UserAction to_user_action(select::SelectAction action);

}  // namespace ovrid_gui::app

/*
 * Applies the answers about entering, creating, deleting and leaving characters to the select
 * screen and the state kept beside it. begin_enter stores the name being entered, and a failed
 * entry clears it and leaves a notice. Creating and deleting close the window on success, and on
 * failure write the error into the window that asked.
 */
#include "app/replies/character_outcomes.hpp"

#include "select/texts.hpp"

namespace ovrid_gui::app {

void begin_enter(select::SelectScreen& screen, std::optional<std::string>& entering_name,
                 const vocab::action::EnterWorld& request) {
  screen.notice.reset();
  entering_name = request.name;
}

void route_outcome(const vocab::outcome::EnterWorld& done, select::SelectScreen& screen,
                   std::optional<std::string>& entering_name) {
  // Success leaves entering_name set; a failure clears it.
  if (done.result) return;
  entering_name.reset();
  screen.notice = select::enter_error_text(done.result.error());
}

void route_outcome(const vocab::outcome::CreateCharacter& done, select::SelectScreen& screen) {
  if (done.result) {
    screen.window = std::monostate{};
    screen.chosen_name = *done.result;
    return;
  }
  // The screen may hold another window when the answer comes; the error is then dropped.
  if (auto* window = std::get_if<select::CreateWindow>(&screen.window)) {
    window->busy = false;
    window->error = select::character_error_text(done.result.error());
  }
}

void route_outcome(const vocab::outcome::DeleteCharacter& done, select::SelectScreen& screen) {
  if (done.result) {
    screen.window = std::monostate{};
    // The chosen name must not outlive a deleted character.
    screen.chosen_name.reset();
    return;
  }
  if (auto* window = std::get_if<select::DeleteWindow>(&screen.window)) {
    window->busy = false;
    window->error = select::delete_error_text(done.result.error());
  }
}

void route_outcome(const vocab::outcome::LeaveToCharacterList& done, std::optional<ovrid_client::client::Snapshot>& frozen) {
  // The frozen snapshot survives a successful leave and is dropped after a failed one.
  if (!done.result) frozen.reset();
}

std::optional<std::string> leave_failure_line(const vocab::outcome::LeaveToCharacterList& done) {
  if (done.result) return std::nullopt;
  switch (done.result.error().kind()) {
    case ovrid_client::client::StateError::NotInWorld: return "不在游戏中，无法返回角色选择";
    case ovrid_client::client::StateError::ClientStopped: return "连接已停止";
  }
  return "连接已停止";
}

}  // namespace ovrid_gui::app

/*
 * Keeps the select screen in step with requests that run elsewhere: begin_enter marks an entry as
 * pending, and the route_outcome overload chosen by the outcome's type finishes or undoes it. All
 * state comes in by reference, so nothing is kept here between calls.
 */
#include "app/character_outcomes.hpp"

#include "select/texts.hpp"

namespace ovrid_gui::app {

void begin_enter(select::SelectScreen& screen, std::optional<std::string>& entering_name,
                 const vocab::action::EnterWorld& request) {
  // An error left from an earlier attempt would otherwise stay on screen during the new one.
  screen.notice.reset();
  entering_name = request.name;
}

void route_outcome(const vocab::outcome::EnterWorld& done, select::SelectScreen& screen,
                   std::optional<std::string>& entering_name) {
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
  // The window may have closed or changed while the request ran; get_if then gives null and the
  // error is dropped.
  if (auto* window = std::get_if<select::CreateWindow>(&screen.window)) {
    window->busy = false;
    window->error = select::character_error_text(done.result.error());
  }
}

void route_outcome(const vocab::outcome::DeleteCharacter& done, select::SelectScreen& screen) {
  if (done.result) {
    screen.window = std::monostate{};
    screen.chosen_name.reset();
    return;
  }
  if (auto* window = std::get_if<select::DeleteWindow>(&screen.window)) {
    window->busy = false;
    window->error = select::delete_error_text(done.result.error());
  }
}

void route_outcome(const vocab::outcome::LeaveToCharacterList& done, std::optional<ovrid_client::client::Snapshot>& frozen) {
  if (!done.result) frozen.reset();
}

}  // namespace ovrid_gui::app

/*
 * Joins the screens to the session's tasks. carry_out takes one user action and either changes the
 * App directly or spawns a client coroutine on the session; route takes the outcome such a task
 * produced and applies it to the select screen or the session. Both choose their branch by
 * visiting a variant.
 */
#include "app/dispatch.hpp"

#include "app/app.hpp"
#include "app/character_outcomes.hpp"
#include "app/character_tasks.hpp"
#include "app/session_start.hpp"

namespace ovrid_gui::app {
namespace {

// The screen is reset along with the session so that no open window or chosen name carries over to
// the next login.
void end_session(App& app) {
  app.session.reset();
  app.select_screen = {};
}

// Merges the lambdas into one visitor; std::visit then refuses to compile if an alternative has no
// matching lambda.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

void carry_out(App& app, UserAction user_action) {
  std::visit(
      Overloaded{
          [&](action::StartSession) {
            start_session(app.session, app.update_notice, app.login_form, app.runtime->executor(),
                          app.client_starter);
          },
          [&](action::EndSession) { end_session(app); },
          [&](action::BackToLogin) { end_session(app); },
          [&](action::EnterWorld request) {
            if (!app.session) return;
            // Must come before the spawn, whose lambda moves the request and its name away.
            begin_enter(app.select_screen, app.session->entering_name, request);
            app.session->spawn_tracked(
                [&](session::ClientHandle client) { return action::enter_world(std::move(client), std::move(request)); });
          },
          [&](action::CreateCharacter request) {
            if (!app.session) return;
            app.session->spawn_tracked([&](session::ClientHandle client) {
              return action::create_character(std::move(client), std::move(request));
            });
          },
          [&](action::DeleteCharacter request) {
            if (!app.session) return;
            app.session->spawn_tracked([&](session::ClientHandle client) {
              return action::delete_character(std::move(client), std::move(request));
            });
          },
          [&](action::LeaveToCharacterList) {
            if (!app.session) return;
            // Freezing comes before the request that makes the client leave; if leaving fails,
            // route lets the frozen snapshot go.
            app.session->freeze(std::chrono::steady_clock::now());
            app.session->spawn_tracked(
                [](session::ClientHandle client) { return action::leave_to_character_list(std::move(client)); });
          },
          [&](action::Exit) { app.request_exit(); },
          [&](action::RestartForUpdate) {
            // exit_if_requested reads this flag before it closes the window. It is set even when
            // an exit is already pending, which turns that exit into a restart.
            app.restart_requested = true;
            app.request_exit();
          },
      },
      std::move(user_action));
}

void route(App& app, ActionOutcome outcome) {
  // Tested before the dereference below, since entering_name and frozen_snapshot live in the
  // session.
  if (!app.session) return;
  auto& session = *app.session;
  std::visit(Overloaded{
                 [&](const outcome::EnterWorld& done) { route_outcome(done, app.select_screen, session.entering_name); },
                 [&](const outcome::CreateCharacter& done) { route_outcome(done, app.select_screen); },
                 [&](const outcome::DeleteCharacter& done) { route_outcome(done, app.select_screen); },
                 [&](const outcome::LeaveToCharacterList& done) { route_outcome(done, session.frozen_snapshot); },
             },
             outcome);
}

}  // namespace ovrid_gui::app

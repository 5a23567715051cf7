// The frame update's part of each user action: most start one tracked task (task_actions.cpp);
// the others change the session or the application themselves.

#include "app/app.hpp"
#include "app/character_outcomes.hpp"
#include "app/action/character_tasks.hpp"
#include "app/dispatch.hpp"
#include "vocab/overloaded.hpp"
#include "app/session/session_start.hpp"
#include "app/task_actions.hpp"

namespace ovrid_gui::app {
namespace {

using A = vocab::UserAction;

// Drops the session and puts the select screen back to its initial state, so nothing chosen there
// carries over to the next login. Does nothing harmful when no session exists: the reset is then
// empty.
void end_session(App& app) {
  app.session.reset();
  app.select_screen = {};
}

}  // namespace

// Picks the handler by the type of action. Actions with a task are caught by the constrained
// template; each of the others needs its own lambda, since std::visit does not compile while an
// alternative is left without one.
void carry_out(App& app, vocab::UserAction user_action) {
  std::visit(
      vocab::Overloaded{
          [&]<class T>(T&)
            requires has_task<T>
          {
            // The choice is made at compile time. Both starters get the whole action, not the
            // visited alternative, so nothing may be moved out of it before this point.
            if constexpr (social_task<T>) {
              start_social_task(app, user_action);
            } else {
              start_task(app, user_action);
            }
          },
          [&](A::StartSession&) {
            start_session(app.session, app.update_notice, app.login_form, app.runtime->executor(),
                          app.client_starter, app.clock);
          },
          [&](A::EndSession&) { end_session(app); },
          [&](A::BackToLogin&) { end_session(app); },
          [&](A::EnterWorld& request) {
            if (!app.session) return;
            // Must come before the spawn, because the closure below moves the request away.
            begin_enter(app.select_screen, app.session->entering_name, request);
            // Subscribed before the task is spawned, so the subscription is in place by the time
            // the enter call is sent.
            app.session->entry_events = app.session->client->subscribe_events();
            // The closure refers to the request inside user_action, so it can be called only while
            // carry_out is still running. The task itself gets the request by value.
            app.session->spawn_tracked(
                [&](session::ClientHandle client) { return action::enter_world(std::move(client), std::move(request)); });
          },
          [&](A::CreateCharacter& request) {
            if (!app.session) return;
            app.session->spawn_tracked([&](session::ClientHandle client) {
              return action::create_character(std::move(client), std::move(request));
            });
          },
          [&](A::DeleteCharacter& request) {
            if (!app.session) return;
            app.session->spawn_tracked([&](session::ClientHandle client) {
              return action::delete_character(std::move(client), std::move(request));
            });
          },
          [&](A::LeaveToCharacterList&) {
            if (!app.session) return;
            // The hunt is ended before the leave call is spawned, so it is no longer running when
            // that call goes out.
            app.session->stop_hunt(app.now());
            app.session->spawn_tracked(
                [](session::ClientHandle client) { return action::leave_to_character_list(std::move(client)); });
          },
          [&](A::StartHunt& request) {
            if (app.session) app.session->start_hunt(request.mode, app.auto_hunt);
          },
          [&](A::ToggleAutoHunt&) { app.toggle_auto_hunt(); },
          [&](A::TogglePk&) { app.toggle_pk(); },
          [&](A::ToggleMusic&) { app.toggle_music(); },
          [&](A::ToggleSound&) { app.toggle_sound(); },
          [&](A::Exit&) { app.request_exit(); },
          [&](A::RestartForUpdate&) {
            // Marks the exit as a restart; the closing itself goes through the same request_exit
            // as a plain exit.
            app.restart_requested = true;
            app.request_exit();
          },
          [&](A::RestartUpdateTask&) { app.restart_update_task(); },
      },
      user_action.value);
}

}  // namespace ovrid_gui::app

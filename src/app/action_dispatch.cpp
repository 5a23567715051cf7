// The frame update's part of each user action: most start one tracked task; the others change
// the session or the application themselves.

#include <type_traits>

#include "app/action/action_tasks.hpp"
#include "app/app.hpp"
#include "app/character_outcomes.hpp"
#include "app/action/character_tasks.hpp"
#include "app/dispatch.hpp"
#include "vocab/overloaded.hpp"
#include "app/session/session_start.hpp"

namespace ovrid_gui::app {
namespace {

using A = vocab::UserAction;

template <class T, class... Ts>
constexpr bool one_of = (std::is_same_v<T, Ts> || ...);

// They move the character or make it act, so a running hunt stops before their task starts.
template <class T>
constexpr bool stops_the_hunt = one_of<T, A::MoveGate, A::OpenNpcWindow, A::TalkToNpc, A::EnterCastle, A::EnterSquare,
                                       A::PickUp, A::CastSelfSkill, A::AttackTarget, A::Attack, A::Teleport>;

// The actions whose one task talks to the server.
template <class T>
concept has_task = requires(action::ClientHandle client, T request) { action::run(std::move(client), std::move(request)); };
// The tasks that walk first: they go by the application's clock.
template <class T>
concept walks_first = requires(action::ClientHandle client, T request, vocab::ClockHandle clock) {
  action::run(std::move(client), std::move(request), std::move(clock));
};

void end_session(App& app) {
  app.session.reset();
  app.select_screen = {};
}

}  // namespace

void carry_out(App& app, vocab::UserAction user_action) {
  std::visit(
      vocab::Overloaded{
          [&]<class T>(T& request)
            requires has_task<T>
          {
            if (!app.session) return;
            if constexpr (stops_the_hunt<T>) app.session->abort_hunt();
            app.session->spawn_tracked([&](session::ClientHandle client) {
              if constexpr (walks_first<T>) {
                return action::run(std::move(client), std::move(request), app.clock);
              } else {
                return action::run(std::move(client), std::move(request));
              }
            });
          },
          [&](A::StartSession&) {
            start_session(app.session, app.update_notice, app.login_form, app.runtime->executor(),
                          app.client_starter, app.clock);
          },
          [&](A::EndSession&) { end_session(app); },
          [&](A::BackToLogin&) { end_session(app); },
          [&](A::EnterWorld& request) {
            if (!app.session) return;
            begin_enter(app.select_screen, app.session->entering_name, request);
            app.session->entry_events = app.session->client->subscribe_events();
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
            app.restart_requested = true;
            app.request_exit();
          },
          [&](A::RestartUpdateTask&) { app.restart_update_task(); },
      },
      user_action.value);
}

}  // namespace ovrid_gui::app

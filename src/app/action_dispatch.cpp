// The frame update's part of each user action: most start one tracked task; the others change
// the session or the application themselves.

#include <string>
#include <type_traits>

#include "app/app.hpp"
#include "app/character_outcomes.hpp"
#include "app/character_tasks.hpp"
#include "app/dispatch.hpp"
#include "app/overloaded.hpp"
#include "app/session_start.hpp"
#include "app/stand_ins.hpp"

namespace ovrid_gui::app {
namespace {

using A = UserAction;

template <class T, class... Ts>
constexpr bool one_of = (std::is_same_v<T, Ts> || ...);

// They move the character or make it act, so a running hunt stops before their task starts.
template <class T>
constexpr bool stops_the_hunt = one_of<T, A::MoveGate, A::OpenNpcWindow, A::TalkToNpc, A::EnterCastle, A::EnterSquare,
                                       A::PickUp, A::CastSelfSkill, A::AttackTarget, A::Attack, A::Teleport>;

// Tasks that are not built yet; each runs a stand-in that sends nothing and posts nothing.
template <class T>
constexpr bool awaits_its_task =
    one_of<T, A::Say, A::Whisper, A::Buy, A::Sell, A::UseItem, A::UseItemOn, A::ChaosMix, A::RestorePets,
           A::RevivePet, A::AskEventEntry, A::WarehouseZen, A::MoveItem, A::AddPoint, A::CastBuff, A::Summon,
           A::PetCommand, A::TradeRequest, A::TradeAnswer, A::TradeZen, A::TradeOk, A::TradeCancel,
           A::GuildMasterAnswer, A::CreateGuild, A::GuildJoinRequest, A::GuildJoinAnswer, A::GuildMembers,
           A::PartyAnswer, A::FriendList, A::AddFriend, A::FriendAnswer, A::DeleteFriend, A::LetterList, A::ReadLetter,
           A::DeleteLetter, A::SendLetter, A::PartyList, A::LeaveParty, A::KickPartyMember> ||
    stops_the_hunt<T>;

void end_session(App& app) {
  app.session.reset();
  app.select_screen = {};
}

template <class T>
void spawn_stand_in(App& app) {
  const std::string what = "action " + std::to_string(variant_number<UserAction, T>());
  app.session->spawn_tracked(
      [&](session::ClientHandle client) { return stand_in::action_task(std::move(client), what); });
}

}  // namespace

void carry_out(App& app, UserAction user_action) {
  std::visit(
      Overloaded{
          [&]<class T>(T&)
            requires awaits_its_task<T>
          {
            if (!app.session) return;
            if constexpr (stops_the_hunt<T>) app.session->abort_hunt();
            spawn_stand_in<T>(app);
          },
          [&](A::StartSession&) {
            start_session(app.session, app.update_notice, app.login_form, app.runtime->executor(),
                          app.client_starter);
          },
          [&](A::EndSession&) { end_session(app); },
          [&](A::BackToLogin&) { end_session(app); },
          [&](A::EnterWorld& request) {
            if (!app.session) return;
            begin_enter(app.select_screen, app.session->entering_name, request);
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
      user_action.v);
}

}  // namespace ovrid_gui::app

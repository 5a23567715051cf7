#pragma once
// The user actions whose one task talks to the server, and the start of that task: units apart
// from the rest of the actions' visit (task_actions.cpp, and social_task_actions.cpp for the
// social windows' actions), since each task's start costs the compiler a coroutine.

#include <type_traits>
#include <utility>

#include "app/action/action_tasks.hpp"
#include "app/app.hpp"
#include "vocab/user_action.hpp"

namespace ovrid_gui::app {

namespace task_kinds {

using A = vocab::UserAction;

template <class T, class... Ts>
constexpr bool one_of = (std::is_same_v<T, Ts> || ...);

// They move the character or make it act, so a running hunt stops before their task starts.
template <class T>
constexpr bool stops_the_hunt = one_of<T, A::MoveGate, A::OpenNpcWindow, A::TalkToNpc, A::EnterCastle, A::EnterSquare,
                                       A::PickUp, A::CastSelfSkill, A::AttackTarget, A::Attack, A::Teleport>;

// The tasks that walk first: they go by the application's clock.
template <class T>
concept walks_first = requires(action::ClientHandle client, T request, vocab::ClockHandle clock) {
  action::run(std::move(client), std::move(request), std::move(clock));
};

}  // namespace task_kinds

// The actions whose one task talks to the server.
template <class T>
concept has_task = requires(action::ClientHandle client, T request) { action::run(std::move(client), std::move(request)); };

// The social windows' actions: trade, guild, party, friends and letters.
template <class T>
constexpr bool social_task =
    task_kinds::one_of<T, task_kinds::A::TradeRequest, task_kinds::A::TradeAnswer, task_kinds::A::TradeZen,
                       task_kinds::A::TradeOk, task_kinds::A::TradeCancel, task_kinds::A::GuildMasterAnswer,
                       task_kinds::A::CreateGuild, task_kinds::A::GuildJoinRequest, task_kinds::A::GuildJoinAnswer,
                       task_kinds::A::GuildMembers, task_kinds::A::PartyAnswer, task_kinds::A::PartyList,
                       task_kinds::A::LeaveParty, task_kinds::A::KickPartyMember, task_kinds::A::FriendList,
                       task_kinds::A::AddFriend, task_kinds::A::FriendAnswer, task_kinds::A::DeleteFriend,
                       task_kinds::A::LetterList, task_kinds::A::ReadLetter, task_kinds::A::DeleteLetter,
                       task_kinds::A::SendLetter>;

// Starts the one task of `user_action`, an action that has one; nothing without a session.
void start_task(App& app, vocab::UserAction& user_action);
// The same for the social windows' actions.
void start_social_task(App& app, vocab::UserAction& user_action);

// The start of one task, for the two units above.
template <class T>
void start_one_task(App& app, T& request) {
  if (!app.session) return;
  if constexpr (task_kinds::stops_the_hunt<T>) app.session->abort_hunt();
  app.session->spawn_tracked([&](session::ClientHandle client) {
    if constexpr (task_kinds::walks_first<T>) {
      return action::run(std::move(client), std::move(request), app.clock);
    } else {
      return action::run(std::move(client), std::move(request));
    }
  });
}

}  // namespace ovrid_gui::app

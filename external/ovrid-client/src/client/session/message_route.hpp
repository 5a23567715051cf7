/*
 * Finds the handler for a server message in the current state at compile time, among the `on`
 * overloads of the session's namespaces. message_in opens the message's variant, and MessageRoute
 * then prefers an overload for the state and message, next one for the message alone, and
 * otherwise returns a ready step. A new handler is found by its declaration, provided its header
 * is included above. A message that no handler takes does not compile unless it is listed as
 * ignored.
 */
#pragma once
// The message route: each message's handler in each state, for the units that instantiate it
// (route.hpp says how a handler names where it acts).

#include <type_traits>
#include <variant>

#include "ovrid_client/client/session.hpp"
#include "session/combat/combat_routes.hpp"
#include "session/items/item_steps.hpp"
#include "session/login/login_routes.hpp"
#include "session/messenger/messenger_steps.hpp"
#include "session/party/party_steps.hpp"
#include "session/request_steps.hpp"
#include "session/route.hpp"
#include "session/update/update_routes.hpp"
#include "session/walk/walk_routes.hpp"

namespace ovrid_client::client::route {
namespace message_detail {

using namespace combat;
using namespace items;
using namespace login;
using namespace messenger;
using namespace party;
using namespace update;
using namespace view;
using namespace walk;

using proto::msg::ServerMessage;

// The messages no state acts on.
template <class Message>
constexpr bool is_ignored = std::is_same_v<Message, ServerMessage::Unknown>;

// Met when overload resolution finds a fitting call. The state is passed as a non-const lvalue, so
// a handler taking InWorld& does not match an unrelated state.
template <class State, class Message>
concept MessageOfState = requires(Session& session, State& state, const Message& message) {
  on(session, state, message);
};

template <class Message>
concept MessageOfEveryState = requires(Session& session, const Message& message) { on(session, message); };

// Left undefined on purpose: only the specialisation below, which unpacks the states of a variant,
// can be used.
template <class Kind, class Sum>
struct ActedOnSomewhere;

template <class Kind, class... States>
struct ActedOnSomewhere<Kind, std::variant<States...>> {
  // One handler in one state is enough; the fold over the states stops being false at the first
  // match.
  static constexpr bool value = MessageOfEveryState<Kind> || (MessageOfState<States, Kind> || ...);
};

template <class Kind>
constexpr bool acted_on = ActedOnSomewhere<Kind, SessionState::Value>::value;

struct MessageRoute {
  Session& session;

  template <class State, class Message>
  asio::awaitable<Step> operator()(State& state, const Message& message) const {
    // On two bools, != is an exclusive or: handled and not ignored passes, as does the reverse,
    // while both or neither fails.
    static_assert(acted_on<Message> != is_ignored<Message>,
                  "every message has a handler or is listed as ignored, not both");
    if constexpr (MessageOfState<State, Message>) {
      // Handlers return either nothing or an awaitable Step. Passing the call as a lambda lets
      // step_of turn both into a Step.
      return route::step_of([&] { return on(session, state, message); });
    } else if constexpr (MessageOfEveryState<Message>) {
      return route::step_of([&] { return on(session, message); });
    } else {
      return ready_step();
    }
  }
};

}  // namespace message_detail

template <class State>
asio::awaitable<Step> message_in(Session& session, State& state, const proto::msg::ServerMessage& message) {
  return std::visit([&](const auto& kind) { return message_detail::MessageRoute{session}(state, kind); },
                    message.value);
}

}  // namespace ovrid_client::client::route

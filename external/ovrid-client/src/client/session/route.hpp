#pragma once
// What the two visits of the session share: the message route (message_route.hpp) and the
// command route (command_route.hpp). Each visit is split by state over three units (the world's
// state, the login's, the character list's), as each pair of state and kind costs the compiler.
//
// A handler's parameters say where it acts. One that takes a state (SessionState::InWorld&,
// SessionState::AwaitGreeting&, ...) runs only in that state; one that takes the session alone
// runs in every state. Elsewhere a message is left alone and a command is refused as no session
// could serve it. A kind with no handler at all does not compile, unless it is a message listed
// as ignored.

#include <optional>
#include <type_traits>
#include <utility>

#include <asio/awaitable.hpp>

#include "ovrid_client/client/session.hpp"
#include "session/request_steps.hpp"

namespace ovrid_client::client::route {

// Handlers give nothing, a Step or an awaitable Step.
template <class Call>
asio::awaitable<Step> step_of(Call&& call) {
  using Result = std::invoke_result_t<Call>;
  if constexpr (std::is_void_v<Result>) {
    std::forward<Call>(call)();
    return ready_step();
  } else if constexpr (std::is_same_v<Result, Step>) {
    return ready_step(std::forward<Call>(call)());
  } else {
    return std::forward<Call>(call)();
  }
}

// The message's step in `state` (route_messages_*.cpp instantiate it for each state).
template <class State>
asio::awaitable<Step> message_in(Session& session, State& state, const proto::msg::ServerMessage& message);

// The command's step in `state`, or none when no handler serves it there (route_commands_*.cpp).
template <class State>
std::optional<asio::awaitable<Step>> command_in(Session& session, State& state, ClientCommand& command);

}  // namespace ovrid_client::client::route

#pragma once
// What the two visits of the session share: the message route (route_messages.cpp) and the
// command route (route_commands.cpp), each in a unit of its own, as each visit instantiates every
// state with every kind.
//
// A handler's parameters say where it acts. One that takes a state (SessionState::InWorld&,
// SessionState::AwaitGreeting&, ...) runs only in that state; one that takes the session alone
// runs in every state. Elsewhere a message is left alone and a command is refused as no session
// could serve it. A kind with no handler at all does not compile, unless it is a message listed
// as ignored.

#include <type_traits>
#include <utility>

#include <asio/awaitable.hpp>

#include "ovrid_client/client/session.hpp"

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

}  // namespace ovrid_client::client::route

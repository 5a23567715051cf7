#pragma once
// The command route: each command's handler in each state, for the units that instantiate it
// (route.hpp says how a handler names where it acts).

#include <optional>
#include <utility>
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
namespace command_detail {

using namespace combat;
using namespace items;
using namespace login;
using namespace messenger;
using namespace party;
using namespace update;
using namespace view;
using namespace walk;

template <class State, class Command>
concept CommandOfState = requires(Session& session, State& state, Command command) {
  run(session, state, std::move(command));
};

template <class Command>
concept CommandOfEveryState = requires(Session& session, Command command) { run(session, std::move(command)); };

template <class Kind, class Sum>
struct ActedOnSomewhere;

template <class Kind, class... States>
struct ActedOnSomewhere<Kind, std::variant<States...>> {
  static constexpr bool value = CommandOfEveryState<Kind> || (CommandOfState<States, Kind> || ...);
};

template <class Kind>
constexpr bool acted_on = ActedOnSomewhere<Kind, SessionState::Value>::value;

// The handler's step, or none when the state has no handler for the command: it is then
// refused once, outside the visit, instead of in every pair of state and command.
struct CommandRoute {
  Session& session;

  template <class State, class Command>
  std::optional<asio::awaitable<Step>> operator()(State& state, Command& command) const {
    static_assert(acted_on<Command>, "every command has a handler");
    if constexpr (CommandOfState<State, Command>) {
      return route::step_of([&] { return run(session, state, std::move(command)); });
    } else if constexpr (CommandOfEveryState<Command>) {
      return route::step_of([&] { return run(session, std::move(command)); });
    } else {
      return std::nullopt;
    }
  }
};

}  // namespace command_detail

template <class State>
std::optional<asio::awaitable<Step>> command_in(Session& session, State& state, ClientCommand& command) {
  return std::visit([&](auto& kind) { return command_detail::CommandRoute{session}(state, kind); }, command.value);
}

}  // namespace ovrid_client::client::route

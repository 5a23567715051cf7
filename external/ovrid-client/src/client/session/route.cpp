// Every command and message reaches its handler here, in one visit of the state and the kind.
//
// A handler's parameters say where it acts. One that takes a state (SessionState::InWorld&,
// SessionState::AwaitGreeting&, ...) runs only in that state; one that takes the session alone
// runs in every state. Elsewhere a message is left alone and a command is refused as no session
// could serve it. A kind with no handler at all does not compile, unless it is a message listed
// in IgnoredMessages.

#include <type_traits>
#include <utility>
#include <variant>

#include "ovrid_client/client/session.hpp"
#include "session/request_steps.hpp"
#include "session/combat/combat_routes.hpp"
#include "session/items/item_steps.hpp"
#include "session/login/login_routes.hpp"
#include "session/messenger/messenger_steps.hpp"
#include "session/party/party_steps.hpp"
#include "session/update/update_routes.hpp"
#include "session/walk/walk_routes.hpp"

namespace ovrid_client::client {
namespace {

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

template <class State, class Message>
concept MessageOfState = requires(Session& session, State& state, const Message& message) {
  on(session, state, message);
};

template <class Message>
concept MessageOfEveryState = requires(Session& session, const Message& message) { on(session, message); };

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
  static constexpr bool message = MessageOfEveryState<Kind> || (MessageOfState<States, Kind> || ...);
  static constexpr bool command = CommandOfEveryState<Kind> || (CommandOfState<States, Kind> || ...);
};

template <class Kind>
using ActedOn = ActedOnSomewhere<Kind, SessionState::Value>;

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

struct MessageRoute {
  Session& session;

  template <class State, class Message>
  asio::awaitable<Step> operator()(State& state, const Message& message) const {
    static_assert(ActedOn<Message>::message != is_ignored<Message>,
                  "every message has a handler or is listed as ignored, not both");
    if constexpr (MessageOfState<State, Message>) {
      return step_of([&] { return on(session, state, message); });
    } else if constexpr (MessageOfEveryState<Message>) {
      return step_of([&] { return on(session, message); });
    } else {
      return ready_step();
    }
  }
};

struct CommandRoute {
  Session& session;

  template <class State, class Command>
  asio::awaitable<Step> operator()(State& state, Command& command) const {
    static_assert(ActedOn<Command>::command, "every command has a handler");
    if constexpr (CommandOfState<State, Command>) {
      return step_of([&] { return run(session, state, std::move(command)); });
    } else if constexpr (CommandOfEveryState<Command>) {
      return step_of([&] { return run(session, std::move(command)); });
    } else {
      refuse_without_session(ClientCommand{std::move(command)});
      return ready_step();
    }
  }
};

}  // namespace

asio::awaitable<Step> Session::handle_frame(const proto::Frame& frame) {
  const ServerMessage message = proto::msg::decode_message(frame);
  co_return co_await handle_message(message);
}

asio::awaitable<Step> Session::handle_message(const ServerMessage& message) {
  auto step = std::visit(MessageRoute{*this}, state_.value, message.value);
  co_return co_await std::move(step);
}

asio::awaitable<Step> Session::handle_command(ClientCommand command) {
  auto step = std::visit(CommandRoute{*this}, state_.value, command.value);
  co_return co_await std::move(step);
}

}  // namespace ovrid_client::client

// Every command reaches its handler through the state it is given in (route.hpp).

#include <utility>
#include <variant>

#include "ovrid_client/client/session.hpp"
#include "session/route.hpp"

namespace ovrid_client::client {

asio::awaitable<Step> Session::handle_command(ClientCommand command) {
  auto step = std::visit([&](auto& state) { return route::command_in(*this, state, command); }, state_.value);
  if (!step) {
    refuse_without_session(std::move(command));
    co_return std::nullopt;
  }
  co_return co_await std::move(*step);
}

}  // namespace ovrid_client::client

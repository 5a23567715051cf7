// Walking, teleport, gates and pick-up.

#include <utility>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client {

// Each movement command is moved to refuse_without_session, and the session goes on.
asio::awaitable<Step> Session::handle_movement_command(ClientCommand command) {
  refuse_without_session(std::move(command));
  co_return std::nullopt;
}

// No due time means no walk step to wait for.
std::optional<Session::Clock::time_point> Session::walk_due() const { return std::nullopt; }

asio::awaitable<Step> Session::send_walk() { co_return std::nullopt; }

// A default view stands for no walk.
WalkView Session::walk_view() const { return WalkView{}; }

}  // namespace ovrid_client::client

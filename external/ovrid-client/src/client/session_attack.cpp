// Attacks, skills, buffs, summons, the pet and facing.

#include <utility>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client {

asio::awaitable<Step> Session::handle_combat_command(ClientCommand command) {
  refuse_without_session(std::move(command));
  co_return std::nullopt;
}

std::optional<Session::Clock::time_point> Session::swing_due() const { return std::nullopt; }

asio::awaitable<Step> Session::send_attack() { co_return std::nullopt; }

}  // namespace ovrid_client::client

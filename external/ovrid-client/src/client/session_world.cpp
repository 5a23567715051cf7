// The in-world parts of the session that the loop and the dispatch call by name: the world
// messages, the map change, the update answers, the world commands, the walk and
// swing timers. Until each part lands, its hook keeps the session's contract: world messages are
// dropped, world commands get the refusal of a state that cannot serve them.

#include <utility>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client {

asio::awaitable<Step> Session::handle_world_message(const proto::msg::ServerMessage&) { co_return std::nullopt; }

asio::awaitable<Step> Session::on_map_change(const proto::msg::ServerMessage::WorldEntered&) { co_return std::nullopt; }

asio::awaitable<Step> Session::handle_update_message(const proto::msg::ServerMessage&) { co_return std::nullopt; }

void Session::on_pet_attack(const proto::msg::ServerMessage&) {}

asio::awaitable<Step> Session::handle_world_command(ClientCommand command) {
  refuse_without_session(std::move(command));
  co_return std::nullopt;
}

std::optional<Session::Clock::time_point> Session::walk_due() const { return std::nullopt; }

std::optional<Session::Clock::time_point> Session::swing_due() const { return std::nullopt; }

asio::awaitable<Step> Session::send_walk() { co_return std::nullopt; }

asio::awaitable<Step> Session::send_attack() { co_return std::nullopt; }

WalkView Session::walk_view() const { return WalkView{}; }

}  // namespace ovrid_client::client

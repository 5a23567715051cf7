// Own character, combat and the objects in view.

#include <utility>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client {

asio::awaitable<Step> Session::handle_own_message(const proto::msg::ServerMessage&) { co_return std::nullopt; }

asio::awaitable<Step> Session::on_map_change(const proto::msg::ServerMessage::WorldEntered&) { co_return std::nullopt; }

void Session::on_pet_attack(const proto::msg::ServerMessage&) {}

}  // namespace ovrid_client::client

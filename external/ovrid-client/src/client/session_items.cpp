// Items and NPC windows.

#include <utility>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client {

// The message is dropped unread, and the empty Step lets the session go on.
asio::awaitable<Step> Session::handle_item_message(const proto::msg::ServerMessage&) { co_return std::nullopt; }

// Each item command is moved to refuse_without_session, and the session goes on.
asio::awaitable<Step> Session::handle_item_command(ClientCommand command) {
  refuse_without_session(std::move(command));
  co_return std::nullopt;
}

}  // namespace ovrid_client::client

// Every message reaches its handler through the state it arrives in (route.hpp).

#include <variant>

#include "ovrid_client/client/session.hpp"
#include "session/route.hpp"

namespace ovrid_client::client {

asio::awaitable<Step> Session::handle_frame(const proto::Frame& frame) {
  const proto::msg::ServerMessage message = proto::msg::decode_message(frame);
  co_return co_await handle_message(message);
}

asio::awaitable<Step> Session::handle_message(const proto::msg::ServerMessage& message) {
  auto step = std::visit([&](auto& state) { return route::message_in(*this, state, message); }, state_.value);
  co_return co_await std::move(step);
}

}  // namespace ovrid_client::client

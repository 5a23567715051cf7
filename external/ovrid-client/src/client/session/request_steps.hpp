#pragma once
// The small steps every command handler of the session shares: refusing a command, and writing
// its request with or without answering success once the request went out.

#include <expected>
#include <utility>

#include <asio/awaitable.hpp>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/frame.hpp"
#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_client::client {

template <class T, class E>
void refuse(ReplySender<T, E>& reply, E error) {
  reply.send(std::unexpected(std::move(error)));
}

// A step that is already over, for handlers that finish without waiting.
[[nodiscard]] asio::awaitable<Step> ready_step(Step step = std::nullopt);

// Writes one request in a C1 or C3 frame; a failed write gives the session's end.
[[nodiscard]] asio::awaitable<Step> write_request(Session& session, proto::FrameKind kind,
                                                  proto::msg::RequestBody body);

// Writes the request and, once it went out, answers the command with success. A failed write
// ends the session; the reply is then dropped, which its waiter sees as a closed channel.
template <class E>
[[nodiscard]] asio::awaitable<Step> write_then_answer(Session& session, proto::FrameKind kind,
                                                      proto::msg::RequestBody body, ReplySender<void, E> reply) {
  if (Step end = co_await write_request(session, kind, std::move(body))) co_return end;
  reply.send(ReplyTo<void, E>{});
  co_return std::nullopt;
}

}  // namespace ovrid_client::client

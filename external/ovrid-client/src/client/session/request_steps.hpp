#pragma once
// The small steps every command handler of the session shares: refusing a command, and writing
// its request, answering success once it went out or parking the reply until the server answers.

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

// Writes one request in a C1, C3 or C4 frame; a failed write gives the session's end.
[[nodiscard]] asio::awaitable<Step> write_request(Session& session, proto::FrameKind kind,
                                                  proto::msg::RequestBody body);

// Parks the reply in its slot, then writes the request; the server's answer or the slot's time-out
// settles it. Armed first, so a failed write, which ends the session, drops the reply with the world.
template <class Slot>
[[nodiscard]] asio::awaitable<Step> arm_then_write(Session& session, Slot& slot, typename Slot::KeyType key,
                                                   ReplySender<typename Slot::Success, typename Slot::Error> reply,
                                                   proto::FrameKind kind, proto::msg::RequestBody body) {
  slot.arm(std::move(key), std::move(reply), session.timings(), session.now());
  co_return co_await write_request(session, kind, std::move(body));
}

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

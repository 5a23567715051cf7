#pragma once
// The common request procedure of the handle's command methods.

#include <chrono>
#include <type_traits>
#include <utility>
#include <variant>

#include <asio/experimental/awaitable_operators.hpp>

#include "ovrid_client/client/client.hpp"
#include "ovrid_client/client/client_parts.hpp"
#include "ovrid_client/client/command.hpp"
#include "ovrid_client/sync/oneshot.hpp"

namespace ovrid_client::client {

// A reply lost without a value: the client's end when it has stopped, else the family's refusal
// of a state that cannot serve it (a walk hears that it was cut off).
template <class Error>
Error Client::lost_reply_error() const {
  if (stop_reason()) {
    return Error::ClientStopped;
  }
  if constexpr (std::is_same_v<Error, WalkError>) {
    return WalkError::interrupted(WalkError::Interruption::Disconnected);
  } else {
    return Error{typename Error::Kind{}};
  }
}

// g++ 12 sees this coroutine's frame allocated by the global operator new and released by Asio's
// frame operator delete, which hands it back to the global one: a matching pair the warning cannot
// see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Sends the command with a fresh reply channel, waiting while the queue is full, and awaits the
// answer (when Timed, until `deadline` on the client's clock: its passing gives the family's NoAnswer).
template <class Command, bool Timed>
Request<typename Command::Success, typename Command::Error> Client::request(
    Command command, std::chrono::steady_clock::time_point deadline) {
  using Error = typename Command::Error;
  using Reply = ReplyTo<typename Command::Success, Error>;

  auto [reply_sender, reply_receiver] = sync::make_oneshot<Reply>();
  command.reply = std::move(reply_sender);
  ClientCommand queued{std::move(command)};
  if (const auto sent = co_await parts_->commands.send(std::move(queued)); !sent) {
    co_return std::unexpected(Error::ClientStopped);
  }

  std::expected<Reply, sync::ReplyError> answer = std::unexpected(sync::ReplyError::Closed);
  if constexpr (Timed) {
    using namespace asio::experimental::awaitable_operators;
    auto first = co_await (reply_receiver.receive() || parts_->clock->wait_until(deadline));
    answer = first.index() == 0 ? std::move(std::get<0>(first)) : std::unexpected(sync::ReplyError::TimedOut);
  } else {
    answer = co_await reply_receiver.receive();
  }
  if (answer) {
    co_return std::move(*answer);
  }
  if constexpr (requires { Error::NoAnswer; }) {
    if (answer.error() == sync::ReplyError::TimedOut) {
      co_return std::unexpected(Error{Error::NoAnswer});
    }
  }
  co_return std::unexpected(lost_reply_error<Error>());
}
#pragma GCC diagnostic pop

template <class Command>
Request<typename Command::Success, typename Command::Error> Client::request_within_update_limit(Command command) {
  return request<Command, true>(std::move(command), parts_->clock->now() + parts_->update_answer_limit);
}

}  // namespace ovrid_client::client

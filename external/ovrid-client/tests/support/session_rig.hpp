#pragma once
// One session without a runner or a server, for driving its steps directly: a client's shared
// record with its channels, a socket that is not connected (every write fails, as after a lost
// connection), and an io_context that runs each step to its end on the calling thread.

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::test {

class SessionRig {
 public:
  explicit SessionRig(client::ClientConfig config = {}, client::Timings timings = {});

  // A fresh session in AwaitGreeting, dropping the one before.
  client::Session& fresh_session();
  client::Session& session() { return *session_; }
  client::ClientShared& shared() { return *shared_; }
  [[nodiscard]] client::Snapshot snapshot() const;

  // Puts the session into each state by its index in SessionState::Value (0 to 8).
  void enter_state(std::size_t index);

  template <class T>
  T run(asio::awaitable<T> step) {
    std::optional<T> result;
    std::exception_ptr failure;
    asio::co_spawn(
        io_, [&]() -> asio::awaitable<void> { result.emplace(co_await std::move(step)); },
        [&](std::exception_ptr error) { failure = error; });
    io_.restart();
    io_.run();
    if (failure) std::rethrow_exception(failure);
    return std::move(*result);
  }

 private:
  asio::io_context io_;
  std::shared_ptr<client::ClientShared> shared_;
  std::optional<client::SnapshotReceiver> snapshots_;
  client::EventReceiver events_;
  std::unique_ptr<client::Session> session_;
};

}  // namespace ovrid_client::test

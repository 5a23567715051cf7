#pragma once
// Running handle calls against a test that plays the session: start the call, let the session
// side act once the command is queued, then run the call to its end.

#include <asio/awaitable.hpp>
#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>

#include <gtest/gtest.h>

#include "hang_limit.hpp"

#include <chrono>
#include <cstddef>
#include <exception>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace ovrid_client::client::testing {

// Only keeps a broken build from hanging the suite; no test depends on it.
inline constexpr auto hang_limit = ovrid_client::test::HANG_LIMIT;

// What a call answered, in a form the tables compare.
struct Outcome {
  bool ok = false;
  bool client_stopped = false;
  std::size_t kind = 0;
  std::string text;
};

template <class T, class E>
Outcome outcome_of(const std::expected<T, E>& result) {
  if (result) {
    return Outcome{.ok = true, .client_stopped = false, .kind = 0, .text = {}};
  }
  return Outcome{.ok = false,
                 .client_stopped = result.error() == E::ClientStopped,
                 .kind = static_cast<std::size_t>(result.error().kind()),
                 .text = result.error().to_string()};
}

// Spawns `task`, runs `io` until it waits, runs `session` and then `io` until the task is done.
template <class T>
T run_against(asio::io_context& io, asio::awaitable<T> task, const std::function<void()>& session = [] {}) {
  std::optional<T> result;
  std::exception_ptr failure;
  asio::co_spawn(io, std::move(task), [&](std::exception_ptr error, T value) {
    failure = error;
    result.emplace(std::move(value));
    io.stop();  // other tasks (a runner) may wait on for ever
  });
  io.restart();
  io.poll();
  if (!result) {
    session();
    io.restart();
    io.run_for(hang_limit);
  }
  if (failure) {
    std::rethrow_exception(failure);
  }
  EXPECT_TRUE(result.has_value()) << "call did not finish";
  return result ? std::move(*result) : T{};
}

}  // namespace ovrid_client::client::testing

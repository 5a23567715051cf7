#pragma once
// The wait of the runner and the session loop: until one of the queues has something to take (or
// has closed) or the deadline passes. It takes nothing, so the caller then takes in its own
// fixed order and loses no item to a lost race. The deadline is on the client's clock.

#include <chrono>
#include <optional>

#include <asio/awaitable.hpp>
#include <asio/experimental/awaitable_operators.hpp>

#include "ovrid_client/client/clock.hpp"

namespace ovrid_client::client {

using WaitClock = std::chrono::steady_clock;

template <class Queue>
asio::awaitable<void> wait_first(ClientClock& clock, Queue& queue, std::optional<WaitClock::time_point> deadline) {
  using namespace asio::experimental::awaitable_operators;
  if (!deadline) {
    co_await queue.wait_ready();
    co_return;
  }
  co_await (queue.wait_ready() || clock.wait_until(*deadline));
}

template <class First, class Second>
asio::awaitable<void> wait_first(ClientClock& clock, First& first, Second& second,
                                 std::optional<WaitClock::time_point> deadline) {
  using namespace asio::experimental::awaitable_operators;
  if (!deadline) {
    co_await (first.wait_ready() || second.wait_ready());
    co_return;
  }
  co_await (first.wait_ready() || second.wait_ready() || clock.wait_until(*deadline));
}

}  // namespace ovrid_client::client

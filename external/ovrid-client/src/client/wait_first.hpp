#pragma once
// The wait of the runner and the session loop: until one of the queues has something to take (or
// has closed) or the deadline passes. It takes nothing, so the caller then takes in its own
// fixed order and loses no item to a lost race.

#include <chrono>
#include <optional>

#include <asio/awaitable.hpp>
#include <asio/experimental/awaitable_operators.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

namespace ovrid_client::client {

using WaitClock = std::chrono::steady_clock;

template <class Queue>
asio::awaitable<void> wait_first(Queue& queue, std::optional<WaitClock::time_point> deadline) {
  using namespace asio::experimental::awaitable_operators;
  if (!deadline) {
    co_await queue.wait_ready();
    co_return;
  }
  asio::steady_timer timer{co_await asio::this_coro::executor, *deadline};
  co_await (queue.wait_ready() || timer.async_wait(asio::use_awaitable));
}

template <class First, class Second>
asio::awaitable<void> wait_first(First& first, Second& second, std::optional<WaitClock::time_point> deadline) {
  using namespace asio::experimental::awaitable_operators;
  if (!deadline) {
    co_await (first.wait_ready() || second.wait_ready());
    co_return;
  }
  asio::steady_timer timer{co_await asio::this_coro::executor, *deadline};
  co_await (first.wait_ready() || second.wait_ready() || timer.async_wait(asio::use_awaitable));
}

}  // namespace ovrid_client::client

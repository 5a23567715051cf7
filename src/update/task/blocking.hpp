#pragma once
// A blocking job on the pool for blocking work, awaited by the task. A job that throws counts as
// having failed: the caller gets none.
//
// Callers build the job in a named variable and move it in: g++ 12 destroys a temporary made
// inside a co_await expression twice, the std::function made from a lambda included.

#include <functional>
#include <optional>

#include <asio/any_io_executor.hpp>
#include <asio/awaitable.hpp>
#include <asio/cancellation_state.hpp>
#include <asio/co_spawn.hpp>
#include <asio/error.hpp>
#include <asio/system_error.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

namespace ovrid_gui::update::task {

template <class R>
asio::awaitable<R> run_job(std::function<R()> job) {
  co_return job();
}

// A task aborted meanwhile unwinds here instead: its failure is not the job's.
template <class R>
asio::awaitable<std::optional<R>> on_pool(asio::any_io_executor pool, std::function<R()> job) {
  std::optional<R> result;
  try {
    asio::awaitable<R> running = run_job<R>(std::move(job));
    R value = co_await asio::co_spawn(pool, std::move(running), asio::use_awaitable);
    result.emplace(std::move(value));
  } catch (...) {
    result.reset();
  }
  const asio::cancellation_state cancellation = co_await asio::this_coro::cancellation_state;
  if (cancellation.cancelled() != asio::cancellation_type::none) throw asio::system_error(asio::error::operation_aborted);
  co_return result;
}

}  // namespace ovrid_gui::update::task

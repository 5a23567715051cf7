#pragma once
// Running coroutines to their end in sync tests. The time limits only keep a broken build from
// hanging the suite; no test depends on them for its order of events.

#include <asio/awaitable.hpp>
#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <asio/error.hpp>
#include <asio/io_context.hpp>
#include <asio/system_error.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace ovrid_client::sync::testing {

inline constexpr auto hang_limit = std::chrono::seconds(20);

// Runs `io` on `threads` threads until it has no more work.
inline void run_threads(asio::io_context& io, int threads) {
  std::vector<std::thread> pool;
  for (int i = 0; i < threads; ++i) {
    pool.emplace_back([&io] { io.run_for(hang_limit); });
  }
  for (auto& thread : pool) {
    thread.join();
  }
}

// Runs the handlers of `io` on this thread until it has no more work.
inline void run_until_idle(asio::io_context& io) {
  io.restart();
  io.run_for(hang_limit);
}

// Spawns `task` on `io` and runs `io` on this thread until the task has ended.
template <typename T>
T run_task(asio::io_context& io, asio::awaitable<T> task) {
  std::optional<T> result;
  std::exception_ptr failure;
  bool done = false;
  asio::co_spawn(io, std::move(task), [&](std::exception_ptr error, T value) {
    failure = error;
    result.emplace(std::move(value));
    done = true;
  });
  io.restart();
  io.run_for(hang_limit);
  if (failure) {
    std::rethrow_exception(failure);
  }
  EXPECT_TRUE(done) << "task did not finish";
  return std::move(*result);
}

// Where a spawned task stands; filled by the completion handler of `spawn_tracked`.
struct TaskEnd {
  bool done = false;
  bool aborted = false;  // ended by operation_aborted
};

// Spawns `task`, recording in `end` how it finished; other exceptions fail the test.
template <typename Executor>
void spawn_tracked(Executor executor, asio::awaitable<void> task, TaskEnd& end,
                   asio::cancellation_slot slot = {}) {
  auto on_end = [&end](std::exception_ptr error) {
    end.done = true;
    if (!error) {
      return;
    }
    try {
      std::rethrow_exception(error);
    } catch (const asio::system_error& e) {
      end.aborted = e.code() == asio::error::operation_aborted;
      EXPECT_TRUE(end.aborted) << e.what();
    }
  };
  asio::co_spawn(executor, std::move(task), asio::bind_cancellation_slot(slot, std::move(on_end)));
}

// Spawns `task`, lets it start waiting, cancels it and runs `io` until idle. True when the task was
// still waiting and then ended by its cancellation.
inline bool cancelled_while_waiting(asio::io_context& io, asio::awaitable<void> task) {
  asio::cancellation_signal cancel;
  TaskEnd end;
  spawn_tracked(io.get_executor(), std::move(task), end, cancel.slot());
  io.restart();
  io.poll();
  const bool was_waiting = !end.done;
  cancel.emit(asio::cancellation_type::terminal);
  run_until_idle(io);
  return was_waiting && end.aborted;
}

}  // namespace ovrid_client::sync::testing

#pragma once
// Parking a coroutine until a channel has something for it.
//
// A parked coroutine waits on a timer of its own executor, and waking it posts the timer's
// cancellation to that executor. So every waiter resumes on its own executor, per-operation
// cancellation (an aborted task) works as for any timer wait, and a context that shuts down
// destroys its parked coroutines itself. Channels hold parked waiters only by weak reference, so
// nothing that belongs to an execution context lives on inside a channel.

#include <asio/any_io_executor.hpp>
#include <asio/async_result.hpp>
#include <asio/awaitable.hpp>
#include <asio/cancellation_state.hpp>
#include <asio/error.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/steady_timer.hpp>
#include <asio/system_error.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace ovrid_client::sync::detail {

struct WakeSlot {
  explicit WakeSlot(const asio::any_io_executor& executor)
      : timer(executor, asio::steady_timer::time_point::max()) {}

  asio::steady_timer timer;
  bool woken = false;  // guarded by the owning channel's mutex
};

using WakeSlotPtr = std::shared_ptr<WakeSlot>;
using WakeSlots = std::vector<WakeSlotPtr>;

// Parked waiters in arrival order; guarded by the owning channel's mutex. Waking is split in two:
// take the waiters under the mutex, wake them after releasing it.
class WaiterList {
 public:
  void add(const WakeSlotPtr& slot) { slots_.push_back(slot); }
  void remove(const WakeSlot* slot);
  // The oldest waiter that still exists, marked woken; null when there is none.
  [[nodiscard]] WakeSlotPtr take_one();
  [[nodiscard]] WakeSlots take_all();

 private:
  std::deque<std::weak_ptr<WakeSlot>> slots_;
};

// Resumes the taken waiters on their own executors. Call without holding the channel's mutex.
void wake(const WakeSlotPtr& slot);
void wake(const WakeSlots& slots);

enum class ParkResult { Woken, TimedOut };

using Deadline = std::optional<std::chrono::steady_clock::time_point>;

// Waits until a channel operation has woken this coroutine or `ready()` already holds; the caller
// then checks its channel again. `ready` runs under `mutex`, just before parking, so a wake-up
// between the caller's own check and parking is not lost. With a deadline, its passing gives
// TimedOut. Cancellation throws operation_aborted, like any awaited asio operation; a cancelled
// waiter that was woken hands the wake-up on, so cancelling never swallows an item.
template <typename Ready>
asio::awaitable<ParkResult> park(std::mutex& mutex, WaiterList& waiters, Ready ready,
                                 Deadline deadline = {}) {
  auto slot = std::make_shared<WakeSlot>(co_await asio::this_coro::executor);
  if (deadline) {
    slot->timer.expires_at(*deadline);
  }
  constexpr auto token = asio::experimental::as_tuple(asio::use_awaitable);
  // The wait starts under the mutex, before any waker can see the slot: a wake-up never reaches
  // a timer that is not yet waiting.
  auto [error] = co_await asio::async_initiate<decltype(token), void(asio::error_code)>(
      [&](auto handler) {
        std::lock_guard lock(mutex);
        if (ready()) {
          slot->woken = true;
          slot->timer.expires_at(asio::steady_timer::time_point::min());
        } else {
          waiters.add(slot);
        }
        slot->timer.async_wait(std::move(handler));
      },
      token);

  const asio::cancellation_state cancellation = co_await asio::this_coro::cancellation_state;
  const bool cancelled = cancellation.cancelled() != asio::cancellation_type::none;
  WakeSlotPtr handed_on;
  {
    std::lock_guard lock(mutex);
    if (slot->woken) {
      if (!cancelled) {
        co_return ParkResult::Woken;
      }
      handed_on = waiters.take_one();
    } else {
      waiters.remove(slot.get());
    }
  }
  wake(handed_on);
  if (cancelled || error == asio::error::operation_aborted) {
    throw asio::system_error(asio::error::operation_aborted);
  }
  co_return ParkResult::TimedOut;
}

}  // namespace ovrid_client::sync::detail

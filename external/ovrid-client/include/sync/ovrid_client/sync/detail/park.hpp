#pragma once
// Parking a coroutine until a channel has something for it.
//
// A parked coroutine waits on a timer of its own executor, and waking it posts the timer's
// cancellation to that executor. So every waiter resumes on its own executor, per-operation
// cancellation (an aborted task) works as for any timer wait, and a context that shuts down
// destroys its parked coroutines itself. Channels hold parked waiters only by weak reference, so
// nothing that belongs to an execution context lives on inside a channel.

#include <asio/any_io_executor.hpp>
#include <asio/awaitable.hpp>
#include <asio/steady_timer.hpp>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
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

// The condition a parked coroutine waits for: a reference to the caller's own predicate, which
// must outlive the wait, so only a named one is taken. The wait itself is then one function,
// compiled once rather than again for every channel and item type.
class ReadyCheck {
 public:
  template <typename Ready>
    requires std::is_invocable_r_v<bool, const Ready&>
  ReadyCheck(const Ready& ready)  // NOLINT(google-explicit-constructor)
      : object_(&ready), check_([](const void* object) { return bool((*static_cast<const Ready*>(object))()); }) {}
  template <typename Ready>
  ReadyCheck(const Ready&& ready) = delete;

  [[nodiscard]] bool operator()() const { return check_(object_); }

 private:
  const void* object_;
  bool (*check_)(const void*);
};

// Waits until a channel operation has woken this coroutine or `ready()` already holds; the caller
// then checks its channel again. `ready` runs under `mutex`, just before parking, so a wake-up
// between the caller's own check and parking is not lost. With a deadline, its passing gives
// TimedOut. Cancellation throws operation_aborted, like any awaited asio operation; a cancelled
// waiter that was woken hands the wake-up on, so cancelling never swallows an item.
asio::awaitable<ParkResult> park(std::mutex& mutex, WaiterList& waiters, ReadyCheck ready, Deadline deadline = {});

}  // namespace ovrid_client::sync::detail

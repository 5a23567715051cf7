/*
 * Suspends a coroutine until it is woken, its deadline passes or it is cancelled. park puts a slot
 * with a timer on a waiter list under the mutex; a waker takes slots off that list under the same
 * mutex and then calls wake, which ends the wait by cancelling the timer. The woken flag, set as a
 * slot is taken, is what tells a wake-up from a timeout afterwards.
 */
#include "ovrid_client/sync/detail/park.hpp"

#include <asio/async_result.hpp>
#include <asio/cancellation_state.hpp>
#include <asio/error.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/post.hpp>
#include <asio/system_error.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include <algorithm>

namespace ovrid_client::sync::detail {

// Also drops entries whose waiter is already gone.
void WaiterList::remove(const WakeSlot* slot) {
  std::erase_if(slots_, [slot](const std::weak_ptr<WakeSlot>& entry) {
    const auto live = entry.lock();
    return !live || live.get() == slot;
  });
}

// Skips expired entries, so a wake-up is not spent on a waiter that no longer exists. The caller
// must hold the mutex.
WakeSlotPtr WaiterList::take_one() {
  while (!slots_.empty()) {
    auto slot = slots_.front().lock();
    slots_.pop_front();
    if (slot) {
      slot->woken = true;
      return slot;
    }
  }
  return nullptr;
}

WakeSlots WaiterList::take_all() {
  WakeSlots taken;
  taken.reserve(slots_.size());
  for (const auto& entry : slots_) {
    if (auto slot = entry.lock()) {
      slot->woken = true;
      taken.push_back(std::move(slot));
    }
  }
  slots_.clear();
  return taken;
}

void wake(const WakeSlotPtr& slot) {
  if (slot) {
    // The cancel runs on the timer's own executor, as a timer must not be used from two threads at
    // once; the captured pointer keeps the slot alive until then.
    asio::post(slot->timer.get_executor(), [slot] { slot->timer.cancel(); });
  }
}

void wake(const WakeSlots& slots) {
  for (const auto& slot : slots) {
    wake(slot);
  }
}

asio::awaitable<ParkResult> park(std::mutex& mutex, WaiterList& waiters, ReadyCheck ready, Deadline deadline) {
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
          // An expiry in the distant past completes the wait at once, and the flag set above makes
          // park report Woken.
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
    // The flag decides, not the timer's error: a slot taken just as its deadline passes still
    // counts as woken.
    if (slot->woken) {
      if (!cancelled) {
        co_return ParkResult::Woken;
      }
      // A cancelled waiter will not use the wake-up it was given, so it passes it to the next one;
      // otherwise that wake-up would be lost.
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

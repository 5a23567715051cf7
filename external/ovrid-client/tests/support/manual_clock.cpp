/*
 * Drives coroutine waits from a stored time that moves only when the test asks. wait_until() lists
 * itself as a waiter and parks on a timer that move_to() cancels through the waiter's executor; it
 * then compares its deadline again. The test thread blocks in settled() until the waiters are
 * parked for later times, then advance_to() jumps to the nearest deadline. One mutex guards the
 * time and the list.
 */
#include "manual_clock.hpp"

#include <algorithm>
#include <utility>

#include <asio/experimental/as_tuple.hpp>
#include <asio/post.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include "hang_limit.hpp"

namespace ovrid_client::test {
namespace {

constexpr auto SETTLE_LIMIT = HANG_LIMIT;
// Client time: above the longest reply wait and state limit of the test timings.
constexpr auto STEPPING_LIMIT = std::chrono::seconds(10);

}  // namespace

ManualClock::ManualClock() : now_{std::chrono::steady_clock::now()} {}

ManualClock::time_point ManualClock::now() const {
  const std::lock_guard lock{mutex_};
  return now_;
}

asio::awaitable<void> ManualClock::wait_until(time_point deadline) {
  const auto executor = co_await asio::this_coro::executor;
  // The timer never fires by itself: a move of the time cancels it, and the wait looks again.
  auto timer = std::make_shared<asio::steady_timer>(executor, asio::steady_timer::time_point::max());
  std::uint64_t id = 0;
  {
    const std::lock_guard lock{mutex_};
    id = ++next_id_;
    waiters_.push_back(Waiter{id, executor, timer, deadline, false});
  }
  // Removes the waiter however the wait ends: reached, or cancelled as the losing side of a race.
  struct Leave {
    ManualClock& clock;
    std::uint64_t id;
    ~Leave() { clock.remove(id); }
  } leave{*this, id};
  while (now() < deadline) {
    // This relies on the executor running one handler at a time: the cancel posted by move_to()
    // then runs only once the timer wait has begun.
    set_parked(id, true);
    (void)co_await timer->async_wait(asio::experimental::as_tuple(asio::use_awaitable));
    set_parked(id, false);
    // A moved clock and a cancelled coroutine both end the timer wait, so only the cancellation
    // state tells them apart.
    if ((co_await asio::this_coro::cancellation_state).cancelled() != asio::cancellation_type::none) co_return;
    timer->expires_at(asio::steady_timer::time_point::max());
  }
}

void ManualClock::set_parked(std::uint64_t id, bool parked) {
  {
    const std::lock_guard lock{mutex_};
    for (Waiter& waiter : waiters_) {
      if (waiter.id == id) waiter.parked = parked;
    }
  }
  changed_.notify_all();
}

void ManualClock::remove(std::uint64_t id) {
  {
    const std::lock_guard lock{mutex_};
    std::erase_if(waiters_, [id](const Waiter& waiter) { return waiter.id == id; });
  }
  changed_.notify_all();
}

bool ManualClock::settled_locked() const {
  if (waiters_.empty()) return false;
  // A deadline equal to now_ is due, so its waiter keeps the clock unsettled until it has woken
  // and left.
  return std::ranges::all_of(waiters_, [this](const Waiter& w) { return w.parked && w.deadline > now_; });
}

bool ManualClock::settled() {
  std::unique_lock lock{mutex_};
  return changed_.wait_for(lock, SETTLE_LIMIT, [this] { return settled_locked(); });
}

void ManualClock::move_to(time_point to) {
  std::vector<Waiter> woken;
  {
    const std::lock_guard lock{mutex_};
    now_ = std::max(now_, to);
    woken = waiters_;
  }
  for (const Waiter& waiter : woken) {
    // The weak pointer covers a wait that ended before this handler runs.
    asio::post(waiter.executor, [timer = waiter.timer] {
      if (const auto held = timer.lock()) held->cancel();
    });
  }
}

bool ManualClock::advance_to(time_point until) {
  for (;;) {
    if (!settled()) return false;
    std::optional<time_point> next;
    {
      const std::lock_guard lock{mutex_};
      for (const Waiter& waiter : waiters_) {
        if (!next || waiter.deadline < *next) next = waiter.deadline;
      }
    }
    // With deadlines at 5 and 12 ms, no new waits and a target of 10, the time goes to 5, settles,
    // stops here at 12 and ends at 10.
    if (!next || *next > until) break;
    move_to(*next);
  }
  move_to(until);
  return settled();
}

bool step_until(ManualClock& clock, const std::function<bool()>& done) {
  const auto until = clock.now() + STEPPING_LIMIT;
  while (!done()) {
    if (clock.now() >= until || !clock.advance(std::chrono::milliseconds(1))) return false;
  }
  return true;
}

}  // namespace ovrid_client::test

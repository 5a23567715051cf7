#pragma once
// A client clock that stands still until the test moves it. Each wait on it is woken on its own
// executor when the time moves, so the session's strand sees the new time in its own order.
// advance_to() walks the time from timer to timer, letting the session act at each one before it
// goes on, as the steady clock would on an idle machine.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <asio/any_io_executor.hpp>
#include <asio/steady_timer.hpp>

#include "ovrid_client/client/clock.hpp"

namespace ovrid_client::test {

class ManualClock final : public client::ClientClock {
 public:
  // Starts at the steady clock's present, so times taken from it look like real ones.
  ManualClock();

  [[nodiscard]] time_point now() const override;
  asio::awaitable<void> wait_until(time_point deadline) override;

  // Moves the time to `until`, stopping at every deadline waited for on the way until whoever
  // waits for it is waiting again. False when a wait did not settle within the limit.
  [[nodiscard]] bool advance_to(time_point until);
  [[nodiscard]] bool advance(duration step) { return advance_to(now() + step); }
  // Waits until someone waits on the clock and every wait is for a later time: the session has
  // done what was due and gone back to waiting.
  [[nodiscard]] bool settled();

 private:
  struct Waiter {
    std::uint64_t id = 0;
    asio::any_io_executor executor;
    std::weak_ptr<asio::steady_timer> timer;
    time_point deadline;
    bool parked = false;
  };

  void set_parked(std::uint64_t id, bool parked);
  void remove(std::uint64_t id);
  [[nodiscard]] bool settled_locked() const;
  void move_to(time_point to);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  time_point now_;
  std::uint64_t next_id_ = 0;
  std::vector<Waiter> waiters_;
};

// Moves the clock 1 ms at a time until `done` holds; false when it still fails after more client
// time than any reply or state of the session waits for.
[[nodiscard]] bool step_until(ManualClock& clock, const std::function<bool()>& done);

// Moves the clock 1 ms at a time until the call has its answer: the way a call the server leaves
// unanswered reaches its time-out.
template <class T>
T answer_after_silence(ManualClock& clock, std::future<T> outcome) {
  EXPECT_TRUE(step_until(clock, [&] { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }))
      << "no answer while the clock moved";
  return outcome.get();
}

}  // namespace ovrid_client::test

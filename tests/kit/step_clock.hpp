#pragma once
// A clock that moves only when the test steps it. Waits on it park on a timer of their own
// executor that never fires by itself; each step wakes them there and they look at the time again,
// so a task's pauses and time-outs end when the test says, however loaded the machine is.

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include <asio/cancellation_state.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include "ovrid_client/client/clock.hpp"

namespace ovrid_gui::test {

class StepClock final : public ovrid_client::client::ClientClock {
 public:
  [[nodiscard]] time_point now() const override {
    const std::lock_guard lock{mutex_};
    return now_;
  }

  asio::awaitable<void> wait_until(time_point deadline) override {
    auto timer = std::make_shared<asio::steady_timer>(co_await asio::this_coro::executor,
                                                      asio::steady_timer::time_point::max());
    {
      const std::lock_guard lock{mutex_};
      std::erase_if(waits_, [](const std::weak_ptr<asio::steady_timer>& wait) { return wait.expired(); });
      waits_.push_back(timer);
    }
    while (now() < deadline) {
      (void)co_await timer->async_wait(asio::experimental::as_tuple(asio::use_awaitable));
      if ((co_await asio::this_coro::cancellation_state).cancelled() != asio::cancellation_type::none) co_return;
      timer->expires_at(asio::steady_timer::time_point::max());
    }
  }

  // Moves the time on and wakes every wait on its own executor.
  void advance(duration step) {
    std::vector<std::weak_ptr<asio::steady_timer>> woken;
    {
      const std::lock_guard lock{mutex_};
      now_ += step;
      woken = waits_;
    }
    for (const auto& wait : woken) {
      if (const auto timer = wait.lock()) {
        asio::post(timer->get_executor(), [wait] {
          if (const auto held = wait.lock()) held->cancel();
        });
      }
    }
  }

 private:
  mutable std::mutex mutex_;
  // Any start: only the differences count.
  time_point now_ = time_point{} + std::chrono::hours(1);
  std::vector<std::weak_ptr<asio::steady_timer>> waits_;
};

}  // namespace ovrid_gui::test

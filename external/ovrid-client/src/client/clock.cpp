#include "ovrid_client/client/clock.hpp"

#include <asio/experimental/as_tuple.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

namespace ovrid_client::client {
namespace {

class SteadyClock final : public ClientClock {
 public:
  [[nodiscard]] time_point now() const override { return std::chrono::steady_clock::now(); }

  asio::awaitable<void> wait_until(time_point deadline) override {
    asio::steady_timer timer{co_await asio::this_coro::executor, deadline};
    // The losing side of every race of the session loop: a cancel ends the wait without an
    // exception, which would cost more than the rest of a received frame.
    (void)co_await timer.async_wait(asio::experimental::as_tuple(asio::use_awaitable));
  }
};

}  // namespace

std::shared_ptr<ClientClock> steady_client_clock() {
  static const std::shared_ptr<ClientClock> clock = std::make_shared<SteadyClock>();
  return clock;
}

}  // namespace ovrid_client::client

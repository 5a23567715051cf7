/*
 * Turns a duration into a deadline on the given clock and awaits it.
 */
#include "update/task/clock_wait.hpp"

#include <asio/cancellation_state.hpp>
#include <asio/error.hpp>
#include <asio/system_error.hpp>
#include <asio/this_coro.hpp>

namespace ovrid_gui::update::task {

asio::awaitable<void> wait_for(ovrid_client::client::ClientClock& clock, std::chrono::milliseconds duration) {
  co_await clock.wait_until(clock.now() + duration);
  // Checked even when wait_until returns normally, so a cancelled wait cannot pass for one that
  // ran its time.
  const asio::cancellation_state state = co_await asio::this_coro::cancellation_state;
  if (state.cancelled() != asio::cancellation_type::none) throw asio::system_error(asio::error::operation_aborted);
}

}  // namespace ovrid_gui::update::task

/*
 * Runs each part request as its own coroutine and hands out the results in the order of the
 * starts, whatever the order of completion. The completion handler fills a Slot and wakes
 * take_oldest through the slot's timer. Slots have no lock, so the executor must not run the
 * handlers and the taker at the same time.
 */
#include "update/task/part_requests.hpp"

#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/steady_timer.hpp>
#include <asio/system_error.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

namespace ovrid_gui::update::task {

// Shared by the queue and the request's completion, which may come after the queue is gone.
struct PartRequests::Slot {
  // The timer serves as an event: its expiry is as far off as it can be, and cancelling it is the
  // wake-up.
  explicit Slot(const asio::any_io_executor& executor) : settled_signal(executor, asio::steady_timer::time_point::max()) {}

  [[nodiscard]] bool settled() const { return result.has_value() || lost; }

  asio::cancellation_signal cancel;
  asio::steady_timer settled_signal;  // cancelled when the request completes
  std::optional<PartResult> result;
  bool lost = false;  // cancelled or thrown
};

void PartRequests::start(const ClientHandle& client, std::uint32_t id, std::uint64_t offset, const ClockHandle& clock,
                         std::chrono::milliseconds limit) {
  auto slot = std::make_shared<Slot>(executor_);
  // The handler's copy of the pointer keeps the slot, and the cancellation signal in it, alive
  // until the request completes.
  asio::co_spawn(executor_, fetch_part(client, id, static_cast<std::uint32_t>(offset), clock, limit),
                 asio::bind_cancellation_slot(slot->cancel.slot(), [slot](std::exception_ptr thrown, PartResult result) {
                   if (thrown) {
                     slot->lost = true;
                   } else {
                     slot->result.emplace(std::move(result));
                   }
                   slot->settled_signal.cancel();
                 }));
  queue_.emplace_back(offset, std::move(slot));
}

asio::awaitable<PartRequests::Taken> PartRequests::take_oldest() {
  // A copy, not a reference: pop_front destroys the queue's entry while the slot is still needed.
  const auto [offset, slot] = queue_.front();
  queue_.pop_front();
  // Tested before waiting, because a request that completed earlier cancelled the timer with
  // nobody on it, and a wait begun now would not be woken.
  while (!slot->settled()) {
    const auto [error] = co_await slot->settled_signal.async_wait(asio::experimental::as_tuple(asio::use_awaitable));
    (void)error;
    // A result that is in wins over a cancellation arriving at the same moment.
    if (slot->settled()) break;
    const asio::cancellation_state state = co_await asio::this_coro::cancellation_state;
    if (state.cancelled() != asio::cancellation_type::none) {
      // The slot has left the queue, so cancel_all no longer reaches this request.
      slot->cancel.emit(asio::cancellation_type::terminal);
      throw asio::system_error(asio::error::operation_aborted);
    }
  }
  Taken taken{offset, std::nullopt};
  if (!slot->lost) taken.result = std::move(slot->result);
  co_return taken;
}

void PartRequests::cancel_all() {
  for (auto& [offset, slot] : queue_) {
    if (!slot->settled()) slot->cancel.emit(asio::cancellation_type::terminal);
  }
  queue_.clear();
}

}  // namespace ovrid_gui::update::task

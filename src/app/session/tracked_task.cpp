/*
 * Starts a task on its own strand and aborts it there; the state is shared, so it can outlive the
 * handle.
 */
#include "app/session/tracked_task.hpp"

#include <asio/bind_cancellation_slot.hpp>
#include <asio/co_spawn.hpp>
#include <asio/post.hpp>

namespace ovrid_gui::app {

TaskHandle::TaskHandle(asio::any_io_executor executor) : state_(std::make_shared<State>(std::move(executor))) {}

void TaskHandle::abort() const {
  // Only the first abort posts a signal; later calls find the flag set.
  if (state_->aborted.exchange(true, std::memory_order_acq_rel)) return;
  asio::post(state_->strand, [state = state_] { state->signal.emit(asio::cancellation_type::terminal); });
}

void TaskHandle::spawn(asio::awaitable<void> body) const {
  asio::co_spawn(state_->strand, std::move(body),
                 asio::bind_cancellation_slot(state_->signal.slot(), [state = state_](std::exception_ptr) {
                   // Set after an exception or an abort too, so the handle can be pruned.
                   state->finished.store(true, std::memory_order_release);
                 }));
}

}  // namespace ovrid_gui::app

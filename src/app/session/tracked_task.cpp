#include "app/session/tracked_task.hpp"

#include <asio/post.hpp>

namespace ovrid_gui::app {

TaskHandle::TaskHandle(asio::any_io_executor executor) : state_(std::make_shared<State>(std::move(executor))) {}

void TaskHandle::abort() const {
  if (state_->aborted.exchange(true, std::memory_order_acq_rel)) return;
  asio::post(state_->strand, [state = state_] { state->signal.emit(asio::cancellation_type::terminal); });
}

}  // namespace ovrid_gui::app

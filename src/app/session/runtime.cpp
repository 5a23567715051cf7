/*
 * Starts the worker threads that run the context and takes everything down in an order that lets
 * the threads be joined.
 */
#include "app/session/runtime.hpp"

#include <algorithm>
#include <system_error>

namespace ovrid_gui::app {

std::string_view error_text(RuntimeError error) {
  switch (error) {
    case RuntimeError::ThreadsUnavailable:
      return "the runtime's worker threads could not be started";
  }
  return "unknown runtime error";
}

std::size_t Runtime::default_workers() {
  // hardware_concurrency() may return 0 when the count is unknown, which gives 2; 3 stays 3 and 16
  // becomes 4.
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4);
}

std::expected<std::unique_ptr<Runtime>, RuntimeError> Runtime::start(std::size_t workers) {
  std::unique_ptr<Runtime> runtime;
  try {
    runtime.reset(new Runtime());  // the blocking pool starts its threads here
    for (std::size_t i = 0; i < std::max<std::size_t>(workers, 1); ++i) {
      runtime->threads_.emplace_back([context = &runtime->context_] { context->run(); });
    }
  } catch (const std::system_error&) {
    return std::unexpected(RuntimeError::ThreadsUnavailable);  // the destructor joins those started
  }
  return runtime;
}

Runtime::~Runtime() {
  blocking_.stop();
  blocking_.join();
  work_.reset();
  // Without this the workers would stay in run() until all pending work had ended, and the join
  // below would wait for it.
  context_.stop();
  threads_.clear();  // joins
}

}  // namespace ovrid_gui::app

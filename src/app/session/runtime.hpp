#pragma once
// The task runtime: one Asio io_context run by a small pool of worker threads, and a pool for
// blocking work (file checks the tasks wait for). Every task of the application runs here;
// dropping the runtime stops both and joins their threads.

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/thread_pool.hpp>

#include <cstddef>
#include <expected>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace ovrid_gui::app {

enum class RuntimeError { ThreadsUnavailable };
[[nodiscard]] std::string_view error_text(RuntimeError error);

class Runtime {
 public:
  // The default pool: one worker per core, at least 2 and at most 4; the tasks are small and
  // mostly wait on the network.
  [[nodiscard]] static std::size_t default_workers();
  [[nodiscard]] static std::expected<std::unique_ptr<Runtime>, RuntimeError> start(std::size_t workers = default_workers());

  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  [[nodiscard]] asio::io_context::executor_type executor() { return context_.get_executor(); }
  [[nodiscard]] asio::io_context& context() { return context_; }
  [[nodiscard]] asio::thread_pool::executor_type blocking_executor() { return blocking_.get_executor(); }
  [[nodiscard]] std::size_t workers() const { return threads_.size(); }

 private:
  Runtime() = default;
  asio::io_context context_;
  asio::executor_work_guard<asio::io_context::executor_type> work_{context_.get_executor()};
  std::vector<std::jthread> threads_;
  // Jobs there end by posting back to the context, so the pool goes first.
  asio::thread_pool blocking_{2};
};

}  // namespace ovrid_gui::app

#pragma once
// The task runtime: one Asio io_context run by a small pool of worker threads. Every task of the
// application runs here; dropping the runtime stops the context and joins the workers.

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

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
  [[nodiscard]] std::size_t workers() const { return threads_.size(); }

 private:
  Runtime() = default;
  asio::io_context context_;
  asio::executor_work_guard<asio::io_context::executor_type> work_{context_.get_executor()};
  std::vector<std::jthread> threads_;
};

}  // namespace ovrid_gui::app

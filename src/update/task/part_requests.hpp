#pragma once
// The part requests in flight, each a task of its own, taken in the order they were made.
// Dropping the queue cancels whatever is still running.

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include <asio/any_io_executor.hpp>
#include <asio/awaitable.hpp>

#include "update/task/update_task.hpp"

namespace ovrid_gui::update::task {

class PartRequests {
 public:
  // One answer: the part's offset and its result, or none when its task was cancelled or threw.
  struct Taken {
    std::uint64_t offset = 0;
    std::optional<PartResult> result;
  };

  explicit PartRequests(asio::any_io_executor executor) : executor_(std::move(executor)) {}
  ~PartRequests() { cancel_all(); }
  PartRequests(const PartRequests&) = delete;
  PartRequests& operator=(const PartRequests&) = delete;

  // Starts the request of the part at `offset` on this queue's executor.
  void start(const ClientHandle& client, std::uint32_t id, std::uint64_t offset, const ClockHandle& clock,
             std::chrono::milliseconds limit);
  [[nodiscard]] std::size_t size() const { return queue_.size(); }
  // Waits for the oldest request and takes it off the queue; the queue must not be empty.
  [[nodiscard]] asio::awaitable<Taken> take_oldest();
  // Cancels every request and forgets them.
  void cancel_all();

 private:
  struct Slot;
  asio::any_io_executor executor_;
  std::deque<std::pair<std::uint64_t, std::shared_ptr<Slot>>> queue_;
};

}  // namespace ovrid_gui::update::task

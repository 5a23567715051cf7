#pragma once
// The halt count: while it is above 0 the session refuses new walks. Client::halt raises it and
// hands out a guard that lowers it again when dropped.

#include <atomic>
#include <cstdint>
#include <memory>

namespace ovrid_client::client {

using HaltCount = std::atomic<std::uint64_t>;

class HaltGuard {
 public:
  // Holds nothing.
  HaltGuard() = default;
  // Raises the count for the guard's lifetime.
  explicit HaltGuard(std::shared_ptr<HaltCount> count);
  HaltGuard(HaltGuard&& other) noexcept = default;
  HaltGuard& operator=(HaltGuard&& other) noexcept;
  HaltGuard(const HaltGuard&) = delete;
  HaltGuard& operator=(const HaltGuard&) = delete;
  ~HaltGuard();

  // Gives the count back now rather than at destruction.
  void release();

 private:
  std::shared_ptr<HaltCount> count_;
};

}  // namespace ovrid_client::client

#pragma once
// What the update task may accept and how long it may wait on others. The server and another
// copy of the program can each hold a download up; neither may hold it up for ever.

#include <chrono>
#include <cstdint>

namespace ovrid_gui::update {

inline constexpr std::uint32_t largest_download = 64 * 1024 * 1024;  // an offer's `size`
inline constexpr std::uint32_t largest_build = 128 * 1024 * 1024;    // an offer's `raw_size`
inline constexpr std::uint64_t checkpoint_every = 1024 * 1024;       // bytes between checkpoints

inline constexpr int busy_waits_at_most = 100;                      // "busy, retry in ..." answers followed
inline constexpr std::chrono::minutes lock_wait_at_most{30};        // while another copy downloads
inline constexpr std::chrono::seconds lock_poll_every{15};

// The waits one run of the update task has left.
class WaitBudget {
 public:
  // Counts one wait on a busy server; false once the budget is spent (the task then gives up).
  [[nodiscard]] bool take_busy_wait();
  // Counts `period` more of waiting for the update lock; false when that would pass the limit.
  [[nodiscard]] bool take_lock_wait(std::chrono::milliseconds period = lock_poll_every);

 private:
  int busy_waits_ = 0;
  std::chrono::milliseconds lock_waited_{0};
};

}  // namespace ovrid_gui::update

#pragma once
// What the swap counter (loaded into the program) and the frame driver share: a page of counters
// in a file both map. Every field is written by the program's main thread only.

#include <atomic>
#include <cstdint>

namespace kestro_bench {

// Names the counter file in the program's environment.
inline constexpr const char* COUNTER_VARIABLE = "KESTRO_FRAME_COUNTER";

struct FrameCounter {
  std::atomic<std::uint64_t> frames{0};
  std::atomic<std::int64_t> first_swap_ns{0};  // CLOCK_REALTIME, after the first frame's swap
  std::atomic<std::int64_t> last_swap_ns{0};
  // The longest gap between two swaps and the most main-thread CPU between two swaps since the
  // driver last set `reset` (which the counter then clears).
  std::atomic<std::int64_t> longest_gap_ns{0};
  std::atomic<std::int64_t> most_cpu_ns{0};
  std::atomic<std::uint32_t> reset{0};
};

}  // namespace kestro_bench

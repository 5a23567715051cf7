#pragma once
// The suites' wait for a condition that another thread makes true. The limit only keeps a broken
// build from hanging a suite: on a loaded machine the condition comes late, never wrong.

#include <chrono>
#include <thread>

namespace ovrid_gui::test {

inline constexpr std::chrono::seconds hang_limit{30};

template <class Condition>
[[nodiscard]] bool wait_until(Condition&& condition, std::chrono::steady_clock::duration limit = hang_limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace ovrid_gui::test

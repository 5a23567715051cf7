#pragma once
// The suites' wait for a condition that another thread makes true. The limit only keeps a broken
// build from hanging a suite: on a loaded machine the condition comes late, never wrong.

#include <chrono>
#include <thread>

namespace ovrid_gui::test {

inline constexpr std::chrono::seconds hang_limit{30};

// `look_again` is how long it rests between looks: longer for a condition that is costly to look at.
template <class Condition>
[[nodiscard]] bool wait_until(Condition&& condition, std::chrono::steady_clock::duration limit = hang_limit,
                              std::chrono::steady_clock::duration look_again = std::chrono::milliseconds(1)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(look_again);
  }
  return true;
}

}  // namespace ovrid_gui::test

#pragma once
// A task runtime and a client whose session side the test plays, with a wait for conditions that
// the runtime's threads make true.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/session/runtime.hpp"
#include "client_harness.hpp"

namespace ovrid_gui::test {

// Only keeps a broken build from hanging the suite.
inline constexpr auto hang_limit = std::chrono::seconds(10);

[[nodiscard]] inline bool wait_until(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + hang_limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// The next command the client queued, waiting for it.
[[nodiscard]] inline std::optional<ovrid_client::client::ClientCommand> next_command(ovrid_client::test::SessionSide& side) {
  std::optional<ovrid_client::client::ClientCommand> command;
  (void)wait_until([&] {
    command = side.take_command();
    return command.has_value();
  });
  return command;
}

class WithRuntime : public ::testing::Test {
 protected:
  std::unique_ptr<app::Runtime> runtime = std::move(*app::Runtime::start(2));
};

}  // namespace ovrid_gui::test

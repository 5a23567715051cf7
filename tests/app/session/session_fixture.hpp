#pragma once
// A task runtime and a client whose session side the test plays, with a wait for conditions that
// the runtime's threads make true.

#include <gtest/gtest.h>

#include <memory>

#include "app/session/runtime.hpp"
#include "client_harness.hpp"
#include "kit/wait_until.hpp"

namespace ovrid_gui::test {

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

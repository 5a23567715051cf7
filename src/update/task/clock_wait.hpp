#pragma once
// The task's waits on its clock. A cancelled wait throws, as a cancelled timer does, so an aborted
// task unwinds there and a race a wait loses ends with the winner.

#include <chrono>

#include <asio/awaitable.hpp>

#include "ovrid_client/client/clock.hpp"

namespace ovrid_gui::update::task {

[[nodiscard]] asio::awaitable<void> wait_for(ovrid_client::client::ClientClock& clock,
                                             std::chrono::milliseconds duration);

}  // namespace ovrid_gui::update::task

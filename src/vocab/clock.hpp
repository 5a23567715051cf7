#pragma once
// The application's clock is the library's clock type, so the client, the hunt and the
// application's own tasks can go by one clock: the steady one in the program, one a test steps.

#include <memory>

#include "ovrid_client/client/clock.hpp"

namespace ovrid_gui::vocab {

using ClockHandle = std::shared_ptr<ovrid_client::client::ClientClock>;

}  // namespace ovrid_gui::vocab

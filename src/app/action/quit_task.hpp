#pragma once
// The quit task: asks the client to quit and waits until it has stopped. Started detached, so
// dropping the session does not cut it short.

#include <memory>

#include <asio/awaitable.hpp>

#include "ovrid_client/client/client.hpp"

namespace ovrid_gui::app::action {

// Ends once the snapshot says Stopped or the state watch has closed; at once when the client has
// already stopped. Posts nothing: the frame update watches the status itself.
[[nodiscard]] asio::awaitable<void> quit(std::shared_ptr<ovrid_client::client::Client> client);

}  // namespace ovrid_gui::app::action

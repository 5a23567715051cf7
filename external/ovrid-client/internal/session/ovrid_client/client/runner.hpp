#pragma once
// The runner task that start_client spawns: one per client, it owns the life of the connection.

#include <asio/awaitable.hpp>

#include "ovrid_client/client/shared.hpp"

namespace ovrid_client::client::runner {

// Runs until the client stops: the user quit, every handle is gone, or the client must not retry.
asio::awaitable<void> run(RunnerStart start);

}  // namespace ovrid_client::client::runner

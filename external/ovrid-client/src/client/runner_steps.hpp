#pragma once
// The runner's steps (runner.cpp runs them; runner_connect.cpp holds the connection's and
// runner_socket.cpp its socket's, apart from the runner's loop as each coroutine costs the compiler).

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <random>

#include <asio/awaitable.hpp>
#include <asio/ip/tcp.hpp>

#include "ovrid_client/client/shared.hpp"
#include "ovrid_client/client/session_end.hpp"

namespace ovrid_client::client::runner {

using Socket = asio::ip::tcp::socket;

// Resolves and tries each address in turn, all within the limit.
asio::awaitable<std::expected<std::shared_ptr<Socket>, SessionEnd>> connect(const ClientShared& shared);

// Seeded from `seed` and the stream number when there is a seed, from the system otherwise.
[[nodiscard]] std::mt19937_64 seeded_generator(const std::optional<std::uint64_t>& seed, std::uint64_t stream);

// One connection: connect, start the reader, run the session, stop the reader.
asio::awaitable<SessionEnd> connect_and_run(const std::shared_ptr<ClientShared>& shared, CommandReceiver& commands,
                                            std::uint64_t connection);

}  // namespace ovrid_client::client::runner

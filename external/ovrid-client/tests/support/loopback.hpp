#pragma once
// Two connected TCP sockets over 127.0.0.1 on a port the system picks, for tests that need a real
// connection: `client` is what the library gets, `server` is the test's end.

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace ovrid_client::test {

struct LoopbackPair {
  asio::ip::tcp::socket client;
  asio::ip::tcp::socket server;
};

// Connects synchronously; both sockets belong to `context`. Fails the running test (and gives
// unconnected sockets) when the system refuses.
[[nodiscard]] LoopbackPair make_loopback_pair(asio::io_context& context);

}  // namespace ovrid_client::test

// The runner's socket: resolves the server's address and connects, within the time limit. Apart
// from the session's unit, since Asio's resolver and connect cost the compiler as much again.

#include "runner_steps.hpp"

#include <memory>
#include <string>
#include <utility>

#include <asio/connect.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

namespace ovrid_client::client::runner {
namespace {

// "HOST:PORT" split at the last colon; a text without one has an empty port, which the resolver
// refuses with its own error.
std::pair<std::string, std::string> split_address(const std::string& address) {
  const auto colon = address.rfind(':');
  if (colon == std::string::npos) return {address, ""};
  return {address.substr(0, colon), address.substr(colon + 1)};
}

}  // namespace

asio::awaitable<std::expected<std::shared_ptr<Socket>, SessionEnd>> connect(const ClientShared& shared) {
  const auto executor = co_await asio::this_coro::executor;
  const std::string& address = shared.config.server_addr;
  auto socket = std::make_shared<Socket>(executor);
  auto resolver = std::make_shared<asio::ip::tcp::resolver>(executor);
  // The watchdog outlives this frame in the timer's queue, so it holds its own references.
  auto timed_out = std::make_shared<bool>(false);
  auto finished = std::make_shared<bool>(false);
  asio::steady_timer watchdog{executor, shared.timings.connect_limit};
  watchdog.async_wait([socket, resolver, timed_out, finished](asio::error_code error) {
    if (error || *finished) return;
    *timed_out = true;
    resolver->cancel();
    asio::error_code ignored;
    socket->close(ignored);
  });

  constexpr auto token = asio::experimental::as_tuple(asio::use_awaitable);
  const auto [host, port] = split_address(address);
  auto [resolve_error, endpoints] = co_await resolver->async_resolve(host, port, token);
  asio::error_code error = resolve_error;
  if (!error && !*timed_out) {
    auto [connect_error, endpoint] = co_await asio::async_connect(*socket, endpoints, token);
    error = connect_error;
  }
  *finished = true;
  watchdog.cancel();
  if (*timed_out) {
    co_return std::unexpected(
        SessionEnd::reconnect("connect " + address + ": timed out", DisconnectReason::ConnectFailed));
  }
  if (error) {
    co_return std::unexpected(
        SessionEnd::reconnect("connect " + address + ": " + error.message(), DisconnectReason::ConnectFailed));
  }
  co_return socket;
}

}  // namespace ovrid_client::client::runner

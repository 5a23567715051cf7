// The runner's connection: resolves and connects within the time limit, then runs one session
// over the socket with its reader beside it.

#include "runner_steps.hpp"

#include <string>
#include <utility>

#include <asio/co_spawn.hpp>
#include <asio/connect.hpp>
#include <asio/detached.hpp>
#include <asio/experimental/as_tuple.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_awaitable.hpp>

#include "log.hpp"
#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/reader.hpp"

namespace ovrid_client::client::runner {
namespace {

using Socket = asio::ip::tcp::socket;

// "HOST:PORT" split at the last colon; a text without one has an empty port, which the resolver
// refuses with its own error.
std::pair<std::string, std::string> split_address(const std::string& address) {
  const auto colon = address.rfind(':');
  if (colon == std::string::npos) return {address, ""};
  return {address.substr(0, colon), address.substr(colon + 1)};
}

// Resolves and tries each address in turn, all within the limit.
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

}  // namespace

std::mt19937_64 seeded_generator(const std::optional<std::uint64_t>& seed, std::uint64_t stream) {
  if (seed) {
    std::seed_seq sequence{*seed, stream};
    return std::mt19937_64{sequence};
  }
  std::random_device device;
  std::array<std::uint32_t, 8> bytes{};  // 32 bytes of system randomness
  for (auto& word : bytes) word = device();
  std::seed_seq sequence(bytes.begin(), bytes.end());
  return std::mt19937_64{sequence};
}

// g++ 12 sees this coroutine's frame allocated by the global operator new and released by Asio's
// frame operator delete, which hands it back to the global one: a matching pair the warning cannot
// see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
asio::awaitable<SessionEnd> connect_and_run(const std::shared_ptr<ClientShared>& shared, CommandReceiver& commands,
                                            std::uint64_t connection) {
  auto connected = co_await connect(*shared);
  if (!connected) co_return std::move(connected.error());
  std::shared_ptr<Socket> socket = std::move(*connected);
  asio::error_code ignored;
  socket->set_option(asio::ip::tcp::no_delay{true}, ignored);
  reset_shared_state(*shared, ClientStatus::Connected{});
  runner_log().info("connected to {}", shared->config.server_addr);

  auto [frame_sender, frame_receiver] = proto::make_frame_channel();
  asio::co_spawn(co_await asio::this_coro::executor, proto::reader_task(socket, shared->cipher, std::move(frame_sender)),
                 asio::detached);

  std::uint64_t session_seed = seeded_generator(shared->seed, connection)();
  SessionEnd end = SessionEnd::quit();
  {
    Session session{socket, shared, session_seed, shared->clock->now()};
    end = co_await session.run(frame_receiver, commands);
  }
  // Closing the socket ends the reader's read; dropping the receiver ends a reader waiting for
  // room in the frame queue.
  socket->close(ignored);
  co_return end;
}

#pragma GCC diagnostic pop

}  // namespace ovrid_client::client::runner

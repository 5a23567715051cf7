// The runner: connects with a time limit, runs one session per connection, and between sessions
// waits with a growing, jittered back-off while it answers every command at once.

#include "ovrid_client/client/runner.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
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
#include "ovrid_client/client/backoff.hpp"
#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/reader.hpp"
#include "wait_first.hpp"

namespace ovrid_client::client::runner {
namespace {

using Clock = std::chrono::steady_clock;
using Socket = asio::ip::tcp::socket;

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

// One connection: connect, start the reader, run the session, stop the reader.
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

// Answers every command at once until `until`; true when the client must end (quit, or every
// handle gone).
asio::awaitable<bool> wait_answering(ClientClock& clock, CommandReceiver& commands, Clock::time_point until) {
  for (;;) {
    auto command = commands.try_receive();
    if (command) {
      if (command->is<ClientCommand::Quit>()) co_return true;
      refuse_without_session(std::move(*command));
      continue;
    }
    if (command.error() == sync::TryReceiveError::Closed) co_return true;
    if (clock.now() >= until) co_return false;
    co_await wait_first(clock, commands, until);
  }
}

void publish_stopped(ClientShared& shared, std::optional<ClientStopReason> reason) {
  reset_shared_state(shared, ClientStatus::Stopped{reason});
  ClientEvent::Stopped stopped{std::move(reason)};
  shared.events.send(std::move(stopped));
}

}  // namespace

// g++ 12 sees this coroutine's frame allocated by the global operator new and released by Asio's
// frame operator delete, which hands it back to the global one: a matching pair the warning cannot
// see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
asio::awaitable<void> run(RunnerStart start) {
  CommandReceiver commands = std::move(start.commands);
  const std::shared_ptr<ClientShared> shared = make_client_shared(start);
  std::mt19937_64 jitter = seeded_generator(shared->seed, 0);
  std::uint64_t attempt = 0;
  std::uint64_t connection = 0;

  for (;;) {
    reset_shared_state(*shared, ClientStatus::Connecting{});
    shared->latency->clear();
    ++connection;
    SessionEnd end = co_await connect_and_run(shared, commands, connection);

    if (shared->world_entered_at && shared->clock->now() - *shared->world_entered_at >= shared->timings.long_session) {
      attempt = 0;
    }
    shared->world_entered_at.reset();

    if (const auto* reconnect = std::get_if<SessionEnd::Reconnect>(&end.value())) {
      const auto pause = std::max<Clock::duration>(reconnect_delay(attempt, jitter, shared->timings), reconnect->min_wait);
      runner_log().info("session ended: {}; next attempt in {} ms", reconnect->reason,
                        std::chrono::duration_cast<std::chrono::milliseconds>(pause).count());
      ClientEvent::Disconnected disconnected{reconnect->reason, reconnect->code};
      shared->events.send(std::move(disconnected));
      reset_shared_state(*shared, ClientStatus::Reconnecting{reconnect->reason, reconnect->code});
      if (co_await wait_answering(*shared->clock, commands, shared->clock->now() + pause)) {
        publish_stopped(*shared, std::nullopt);
        break;
      }
      continue;
    }
    if (const auto* stop = std::get_if<SessionEnd::Stop>(&end.value())) {
      runner_log().warn("client stopped: {}", stop->reason);
      publish_stopped(*shared, ClientStopReason{stop->reason, stop->code});
      break;
    }
    runner_log().info("client quit");
    publish_stopped(*shared, std::nullopt);
    break;
  }
  commands.close();
}
#pragma GCC diagnostic pop

}  // namespace ovrid_client::client::runner

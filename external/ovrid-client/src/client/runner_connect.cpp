// The runner's connection: one session over the connected socket with its reader beside it.

#include "runner_steps.hpp"

#include <utility>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/this_coro.hpp>

#include "log.hpp"
#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/reader.hpp"

namespace ovrid_client::client::runner {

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

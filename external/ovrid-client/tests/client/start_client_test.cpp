// start_client with the stand-in runner: a bad configuration, and a client that starts and quits.

#include <gtest/gtest.h>

#include <asio/awaitable.hpp>
#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "client_harness.hpp"
#include "client_test_support.hpp"
#include "ovrid_client/client/client.hpp"

namespace ovrid_client::client {
namespace {

using testing::run_against;

// Passes the configuration checks but leads nowhere: port 1 on the local machine normally has no
// listener, and the data folder does not exist. The tests therefore need no server and no game
// files.
ClientConfig unreachable_config() {
  ClientConfig config;
  config.server_addr = "127.0.0.1:1";
  config.account = "player";
  config.password = Password{"secret"};
  config.data_path = std::filesystem::path{"no-such-data-folder"};
  return config;
}

TEST(StartClient, RefusesABadConfigurationWithItsMessage) {
  asio::io_context io;
  ClientConfig config = unreachable_config();
  // The only field changed from a configuration that starts, so the refusal can come from nothing
  // else. It is returned directly, without running the io context.
  config.swing_ms = 10;
  const auto started = start_client(std::move(config), io.get_executor());
  ASSERT_FALSE(started.has_value());
  EXPECT_EQ(started.error().to_string(), "bad client config: swing_ms 10 is faster than any client");
}

TEST(StartClient, ReadsConnectingAndStopsOnQuit) {
  asio::io_context io;
  auto started = start_client(unreachable_config(), io.get_executor());
  ASSERT_TRUE(started.has_value()) << started.error().to_string();
  std::shared_ptr<Client> client = *started;
  EXPECT_TRUE(client->build_snapshot()->status.is<ClientStatus::Connecting>());
  EXPECT_EQ(client->read_timed_mark(), std::nullopt);
  EXPECT_EQ(client->terrain(250), nullptr) << "no grid for a map without one";
  // Subscribed before quitting, so the events of the shutdown collect here and can be drained at
  // the end.
  EventReceiver events = client->subscribe_events();

  const auto walked = run_against(io, client->walk_to({1}, 10, 10));
  EXPECT_EQ(walked, std::unexpected(WalkError{WalkError::NotInWorld})) << "no session runs";
  const auto halted = run_against(io, client->halt());
  EXPECT_TRUE(halted.has_value()) << "a halt is acknowledged without a session";

  // The client is a parameter and not a capture, because a coroutine copies its parameters into
  // its own frame, while captures stay in the lambda object, here a temporary.
  run_against(io, [](std::shared_ptr<Client> client) -> asio::awaitable<int> {
    co_await client->quit();
    co_return 0;
  }(client));
  // Quitting waits for nothing; the application waits for the snapshot itself.
  std::optional<Snapshot> snapshot;
  // Connection attempts may publish other states first, so the loop skips them. It also ends when
  // no snapshot comes back, so a closed watch cannot keep it spinning.
  do {
    snapshot = run_against(io, client->next_snapshot());
  } while (snapshot && !(*snapshot)->status.is<ClientStatus::Stopped>());
  // Quitting on request leaves a default Stopped, with no reason text.
  EXPECT_EQ(client->stop_reason(), ClientStatus::Stopped{});
  // Connection failures may come first; Stopped is the last event of the client.
  std::optional<ClientEvent> last;
  // Takes events until the queue is empty and keeps only the last, so the number of connection
  // failures before it does not matter.
  while (auto event = events.try_receive()) {
    last = std::move(*event);
  }
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(*last, ClientEvent{ClientEvent::Stopped{}});
  const auto after = run_against(io, client->enter_world(std::string{"Hero"}));
  EXPECT_EQ(after, std::unexpected(EnterError{EnterError::ClientStopped}));
}

}  // namespace
}  // namespace ovrid_client::client

// The reads that need no session (snapshot, events) and start_client with the stand-in runner.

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

// Spawns a next_snapshot() wait and runs `io` until it blocks.
struct PendingSnapshot {
  // Set when the wait ends, with or without a snapshot, so a test can tell a blocked wait from one
  // that gave none.
  bool done = false;
  std::optional<Snapshot> snapshot;
};

// The handler keeps a reference to pending, which must therefore outlive the wait. After poll()
// returns, done tells whether a snapshot was there at once or the call is still waiting; a later
// poll() can finish it.
void start_waiting(asio::io_context& io, Client& client, PendingSnapshot& pending) {
  asio::co_spawn(io, client.next_snapshot(), [&pending](std::exception_ptr, std::optional<Snapshot> snapshot) {
    pending.done = true;
    pending.snapshot = std::move(snapshot);
  });
  // An earlier poll() or run may have left the context stopped, and poll() would then run nothing.
  io.restart();
  io.poll();
}

TEST(SnapshotReads, StartsAtConnectingWithNothingElse) {
  auto side = test::make_session_side();
  const Snapshot snapshot = side.client->build_snapshot();
  // Compares the whole state, so a field that starts with anything but its default fails here; the
  // lines below spell out a few of them.
  EXPECT_EQ(*snapshot, ClientState::with_status(ClientStatus::Connecting{}));
  EXPECT_FALSE(snapshot->own_character.has_value());
  EXPECT_TRUE(snapshot->players.empty());
  EXPECT_EQ(snapshot->guild_status, world::NO_GUILD);
  EXPECT_EQ(side.client->own_character(), std::nullopt);
  EXPECT_EQ(side.client->stop_reason(), std::nullopt);
}

// What counts is the version and not the content. The handle remembers the version it last gave
// out, and next_snapshot() waits until there is a later one.
TEST(SnapshotReads, NextWaitsForANewVersionAndEqualPublicationsCount) {
  asio::io_context io;
  auto side = test::make_session_side();

  PendingSnapshot first;
  start_waiting(io, *side.client, first);
  // The state present at creation counts as already seen, though build_snapshot() would return it.
  EXPECT_FALSE(first.done) << "nothing new since the handle was made";
  side.publish(ClientStatus::Connecting{});  // equal to the current one, still a new version
  // Lets the waiting coroutine resume; publishing alone runs no handler of this context.
  io.restart();
  io.poll();
  ASSERT_TRUE(first.done);
  EXPECT_TRUE((*first.snapshot)->status.is<ClientStatus::Connecting>());

  side.publish(ClientStatus::Connected{});
  side.publish(ClientStatus::Connected{});  // two without a wait between count as one change
  PendingSnapshot second;
  start_waiting(io, *side.client, second);
  // Ready without a further publication, since the two above came after the version the first wait
  // returned.
  ASSERT_TRUE(second.done);
  EXPECT_TRUE((*second.snapshot)->status.is<ClientStatus::Connected>());

  PendingSnapshot third;
  start_waiting(io, *side.client, third);
  // The second wait took the latest version and skipped the one before it, so nothing is left over
  // for a third.
  EXPECT_FALSE(third.done);
  EXPECT_TRUE(side.client->build_snapshot()->status.is<ClientStatus::Connected>()) << "reading never waits";
  side.publish(ClientStatus::CharacterList{});
  io.restart();
  io.poll();
  EXPECT_TRUE(third.done);
}

TEST(SnapshotReads, AfterTheRunnerEndsTheStoppedSnapshotIsSeenOnceThenNone) {
  asio::io_context io;
  auto side = test::make_session_side();
  const ClientStopReason reason{"wrong password", DisconnectReason::WrongPassword};
  side.stop(reason);
  // Ends the publishing side after the last state is out. The second next_snapshot() below relies
  // on it to give none instead of waiting for a version that cannot come.
  side.state.close();

  // The stopped state was published before the close and not yet seen, so it is still delivered
  // once.
  const auto last = run_against(io, side.client->next_snapshot());
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ((*last)->status, ClientStatus{ClientStatus::Stopped{reason}});
  EXPECT_EQ(run_against(io, side.client->next_snapshot()), std::nullopt);
  // Reading without waiting still works after the close and keeps giving the final state.
  EXPECT_TRUE(side.client->build_snapshot()->status.is<ClientStatus::Stopped>());
  EXPECT_EQ(side.client->stop_reason(), ClientStatus::Stopped{reason});
}

TEST(EventBroadcast, EverySubscriberReadsInOrderAndALaggingOneLosesTheOldest) {
  auto side = test::make_session_side();
  EventReceiver keeping_up = side.client->subscribe_events();
  EventReceiver lagging = side.client->subscribe_events();
  // Must be larger than EVENT_CAPACITY, or the second subscriber would lose nothing.
  constexpr int sent = 300;
  for (int i = 0; i < sent; ++i) {
    side.events.send(ClientEvent::Notice{std::to_string(i)});
    // Reading after every send keeps this subscriber at most one event behind, so the other one's
    // lag must not affect it.
    auto event = keeping_up.try_receive();
    ASSERT_TRUE(event.has_value()) << i;
    EXPECT_EQ(*event, ClientEvent{ClientEvent::Notice{std::to_string(i)}});
  }
  // The loss is reported once, as a count, before any event. With a capacity of 100, for example,
  // it would be lagged(200), and reading would go on with event 200.
  EXPECT_EQ(lagging.try_receive().error(), sync::BroadcastError::lagged(sent - EVENT_CAPACITY));
  // From the oldest event still held up to 299, without a gap.
  for (int i = sent - static_cast<int>(EVENT_CAPACITY); i < sent; ++i) {
    auto event = lagging.try_receive();
    ASSERT_TRUE(event.has_value()) << i;
    EXPECT_EQ(event->get_if<ClientEvent::Notice>()->text, std::to_string(i));
  }
  // Empty and not closed, as the sending side still lives.
  EXPECT_EQ(lagging.try_receive().error(), sync::BroadcastError::empty());

  EventReceiver late = side.client->subscribe_events();
  EXPECT_EQ(late.try_receive().error(), sync::BroadcastError::empty()) << "a late subscriber misses earlier events";
}

// Samples spread from the first number, 0, to 49. A change to the event types that shifts one of
// these sampled numbers fails here.
TEST(EventBroadcast, EventsKeepTheirFixedNumbers) {
  EXPECT_EQ(ClientEvent{ClientEvent::EnteredWorld{}}.number(), 0U);
  EXPECT_EQ(ClientEvent{ClientEvent::Disconnected{}}.number(), 2U);
  EXPECT_EQ(ClientEvent{ClientEvent::PlayerAttack{}}.number(), 14U);
  EXPECT_EQ(ClientEvent{ClientEvent::SummonAppeared{}}.number(), 24U);
  EXPECT_EQ(ClientEvent{ClientEvent::ItemObtained{}}.number(), 28U);
  EXPECT_EQ(ClientEvent{ClientEvent::OwnEventScore{}}.number(), 33U);
  EXPECT_EQ(ClientEvent{ClientEvent::TradeClosed{}}.number(), 40U);
  EXPECT_EQ(ClientEvent{ClientEvent::FriendStatus{}}.number(), 47U);
  EXPECT_EQ(ClientEvent{ClientEvent::Stopped{}}.number(), 49U);
}

// Good enough to start a client but not to reach a server: the address is a loopback port where no
// server is expected, and the data folder is not there. ReadsConnectingAndStopsOnQuit shows that
// start_client() accepts it, so a test of a refusal needs to spoil just one field.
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
  // The single change to a config that is otherwise accepted, so the refusal must come from this
  // value.
  config.swing_ms = 10;
  // The error is in the return value; the context is never run.
  const auto started = start_client(std::move(config), io.get_executor());
  ASSERT_FALSE(started.has_value());
  EXPECT_EQ(started.error().to_string(), "bad client config: swing_ms 10 is faster than any client");
}

TEST(StartClient, ReadsConnectingAndStopsOnQuit) {
  asio::io_context io;
  auto started = start_client(unreachable_config(), io.get_executor());
  ASSERT_TRUE(started.has_value()) << started.error().to_string();
  std::shared_ptr<Client> client = *started;
  // The context has not run yet, so this is the state the client is made with.
  EXPECT_TRUE(client->build_snapshot()->status.is<ClientStatus::Connecting>());
  EXPECT_EQ(client->read_timed_mark(), std::nullopt);
  EXPECT_EQ(client->terrain(250), nullptr) << "no grid for a map without one";
  // Subscribed before the context first runs, because a late subscriber misses earlier events.
  EventReceiver events = client->subscribe_events();

  // The client was started on this same context, so running it for the call also runs the side
  // that answers.
  const auto walked = run_against(io, client->walk_to({1}, 10, 10));
  EXPECT_EQ(walked, std::unexpected(WalkError{WalkError::NotInWorld})) << "no session runs";
  const auto halted = run_against(io, client->halt());
  EXPECT_TRUE(halted.has_value()) << "a halt is acknowledged without a session";

  run_against(io, [](std::shared_ptr<Client> client) -> asio::awaitable<int> {
    co_await client->quit();
    co_return 0;
  }(client));
  // Quitting waits for nothing; the application waits for the snapshot itself.
  std::optional<Snapshot> snapshot;
  // Several snapshots may come before the stopped one. The loop also ends on none, which is tested
  // first because an empty optional must not be dereferenced.
  do {
    snapshot = run_against(io, client->next_snapshot());
  } while (snapshot && !(*snapshot)->status.is<ClientStatus::Stopped>());
  // A requested quit leaves the default reason, unlike a refused login.
  EXPECT_EQ(client->stop_reason(), ClientStatus::Stopped{});
  // Connection failures may come first; Stopped is the last event of the client.
  std::optional<ClientEvent> last;
  // Keeps the latest event and ends when try_receive() gives an error instead of an event.
  while (auto event = events.try_receive()) {
    last = std::move(*event);
  }
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(*last, ClientEvent{ClientEvent::Stopped{}});
  // A call on a stopped client gets an answer too: ClientStopped, where the walk before the quit
  // got NotInWorld.
  const auto after = run_against(io, client->enter_world(std::string{"Hero"}));
  EXPECT_EQ(after, std::unexpected(EnterError{EnterError::ClientStopped}));
}

}  // namespace
}  // namespace ovrid_client::client

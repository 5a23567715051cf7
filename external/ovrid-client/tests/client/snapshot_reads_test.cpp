// The snapshot reads, which need no session.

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
  // Stays false while the wait blocks, so a test can tell a blocked wait from one that ended with
  // no snapshot.
  bool done = false;
  std::optional<Snapshot> snapshot;
};

// The completion handler writes through a reference, so the pending record must outlive the wait.
// It drops the exception, so a wait that threw would show as done with an empty snapshot.
void start_waiting(asio::io_context& io, Client& client, PendingSnapshot& pending) {
  asio::co_spawn(io, client.next_snapshot(), [&pending](std::exception_ptr, std::optional<Snapshot> snapshot) {
    pending.done = true;
    pending.snapshot = std::move(snapshot);
  });
  // A context that ran out of work stays stopped, and poll() would then return without running the
  // new coroutine. Restarting first makes each poll run what is ready, and poll() never blocks on
  // a wait that is still open.
  io.restart();
  io.poll();
}

TEST(SnapshotReads, StartsAtConnectingWithNothingElse) {
  auto side = test::make_session_side();
  const Snapshot snapshot = side.client->build_snapshot();
  EXPECT_EQ(*snapshot, ClientState::with_status(ClientStatus::Connecting{}));
  EXPECT_FALSE(snapshot->own_character.has_value());
  EXPECT_TRUE(snapshot->players.empty());
  EXPECT_EQ(snapshot->guild_status, world::NO_GUILD);
  EXPECT_EQ(side.client->own_character(), std::nullopt);
  EXPECT_EQ(side.client->stop_reason(), std::nullopt);
}

TEST(SnapshotReads, NextWaitsForANewVersionAndEqualPublicationsCount) {
  asio::io_context io;
  auto side = test::make_session_side();

  PendingSnapshot first;
  start_waiting(io, *side.client, first);
  EXPECT_FALSE(first.done) << "nothing new since the handle was made";
  // The wait is keyed to versions and not to values, so an equal snapshot still wakes it.
  side.publish(ClientStatus::Connecting{});  // equal to the current one, still a new version
  io.restart();
  io.poll();
  ASSERT_TRUE(first.done);
  EXPECT_TRUE((*first.snapshot)->status.is<ClientStatus::Connecting>());

  side.publish(ClientStatus::Connected{});
  side.publish(ClientStatus::Connected{});  // two without a wait between count as one change
  PendingSnapshot second;
  start_waiting(io, *side.client, second);
  ASSERT_TRUE(second.done);
  EXPECT_TRUE((*second.snapshot)->status.is<ClientStatus::Connected>());

  // The second wait took the latest version and so used up both Connected publications. This one
  // blocks until CharacterList arrives.
  PendingSnapshot third;
  start_waiting(io, *side.client, third);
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
  // The order matters: the Stopped snapshot is published first and the watch closed after it. The
  // first wait below still delivers that unseen version, and only the next one finds the closed
  // watch and gives none.
  side.stop(reason);
  side.state.close();

  const auto last = run_against(io, side.client->next_snapshot());
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ((*last)->status, ClientStatus{ClientStatus::Stopped{reason}});
  EXPECT_EQ(run_against(io, side.client->next_snapshot()), std::nullopt);
  // Reading and the stop reason go on working after the close, because both use the last state and
  // not the wait.
  EXPECT_TRUE(side.client->build_snapshot()->status.is<ClientStatus::Stopped>());
  EXPECT_EQ(side.client->stop_reason(), ClientStatus::Stopped{reason});
}

}  // namespace
}  // namespace ovrid_client::client

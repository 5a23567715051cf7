/*
 * Exercises a watch channel that carries shared pointers to int: what a receiver reads, when a
 * value counts as new, and how waiting tasks wake or end. Small coroutines store the result of one
 * wait in an optional owned by the test, while a TaskEnd tells whether the task has ended. Most
 * waiting tests step an io_context by hand: poll to park the task, publish or close, then run
 * until idle. The last test replaces the stepping with real threads.
 */
#include "ovrid_client/sync/watch.hpp"

#include "sync_test_support.hpp"

#include <asio/detached.hpp>
#include <asio/strand.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace ovrid_client::sync {
namespace {

using testing::run_threads;
using testing::cancelled_while_waiting;
using testing::run_until_idle;
using testing::spawn_tracked;
using testing::TaskEnd;

using Value = std::shared_ptr<const int>;

Value make_value(int n) { return std::make_shared<const int>(n); }

// Both arguments are references kept in the coroutine frame, so the receiver and the optional must
// outlive the spawned task. `got` is written only when the wait returns; a cancelled wait leaves
// it untouched.
asio::awaitable<void> next_into(WatchReceiver<Value>& rx, std::optional<Value>& got) {
  got = co_await rx.next();
}

asio::awaitable<void> changed_into(WatchReceiver<Value>& rx, std::optional<bool>& got) {
  got = co_await rx.changed();
}

TEST(Watch, ReadingNeitherWaitsNorMarksSeen) {
  auto [tx, rx] = make_watch<Value>(make_value(1));
  EXPECT_EQ(*rx.current(), 1);
  EXPECT_FALSE(rx.has_changed());
  tx.publish(make_value(2));
  EXPECT_EQ(*rx.current(), 2);
  EXPECT_TRUE(rx.has_changed()) << "current() does not mark the version seen";
  EXPECT_EQ(*rx.current_marked_seen(), 2);
  EXPECT_FALSE(rx.has_changed());
}

TEST(Watch, EachCopyRemembersItsOwnVersion) {
  auto [tx, first] = make_watch<Value>(make_value(1));
  tx.publish(make_value(2));
  // Copied after the publication but before `first` marks it seen, so the copy starts out with
  // version 2 still unseen.
  auto second = first;
  (void)first.current_marked_seen();
  EXPECT_FALSE(first.has_changed());
  EXPECT_TRUE(second.has_changed());
  auto late = tx.subscribe();
  EXPECT_FALSE(late.has_changed()) << "a new receiver has seen the current version";
}

TEST(Watch, PublishingWakesAWaitingReceiverEvenWithAnEqualValue) {
  asio::io_context io;
  const auto shared = make_value(1);
  auto [tx, rx] = make_watch<Value>(shared);
  std::optional<Value> got;
  TaskEnd waiting;
  spawn_tracked(io.get_executor(), next_into(rx, got), waiting);
  io.poll();
  ASSERT_FALSE(waiting.done);

  // Joining before the context runs again makes the publication complete by then, so the wake-up
  // crosses threads without a race in the order of events.
  std::thread([&tx = tx, &shared] { tx.publish(shared); }).join();
  run_until_idle(io);
  EXPECT_TRUE(waiting.done);
  ASSERT_TRUE(got && *got);
  // Compares pointers, not ints: the receiver must get the very object that was published twice.
  EXPECT_EQ(*got, shared);
}

TEST(Watch, SeveralPublicationsBetweenReadsCountAsOne) {
  asio::io_context io;
  auto [tx, rx] = make_watch<Value>(make_value(0));
  tx.publish(make_value(1));
  tx.publish(make_value(2));
  std::optional<Value> got;
  TaskEnd first;
  spawn_tracked(io.get_executor(), next_into(rx, got), first);
  run_until_idle(io);
  ASSERT_TRUE(got);
  EXPECT_EQ(**got, 2);

  TaskEnd second;
  got.reset();
  spawn_tracked(io.get_executor(), next_into(rx, got), second);
  // The preceding run ended for lack of work and left the context stopped; without restart() the
  // poll would return at once and the check below would prove nothing.
  io.restart();
  io.poll();
  EXPECT_FALSE(second.done) << "nothing newer than 2 yet";
  tx.publish(make_value(3));
  run_until_idle(io);
  ASSERT_TRUE(got);
  EXPECT_EQ(**got, 3);
}

// With the sender gone, a receiver gets the last version once if it has not seen it, then none;
// the value itself stays readable.
TEST(Watch, SenderGoneEndsWaitingAfterTheLastVersion) {
  asio::io_context io;
  auto [tx, rx] = make_watch<Value>(make_value(0));
  tx.publish(make_value(9));
  tx.close();
  std::optional<Value> got;
  TaskEnd first;
  spawn_tracked(io.get_executor(), next_into(rx, got), first);
  run_until_idle(io);
  ASSERT_TRUE(got);
  EXPECT_EQ(**got, 9);

  got.reset();
  TaskEnd second;
  spawn_tracked(io.get_executor(), next_into(rx, got), second);
  run_until_idle(io);
  // An empty `got` alone could also mean a task still waiting, so the end of the task is checked
  // first.
  EXPECT_TRUE(second.done);
  EXPECT_FALSE(got);
  EXPECT_TRUE(rx.is_closed());
  EXPECT_EQ(*rx.current(), 9);
}

TEST(Watch, WaitingReceiverLearnsTheLastSenderWentAway) {
  asio::io_context io;
  auto [tx, rx] = make_watch<Value>(make_value(0));
  auto second_sender = tx;
  std::optional<bool> got;
  TaskEnd waiting;
  spawn_tracked(io.get_executor(), changed_into(rx, got), waiting);
  io.poll();
  tx.close();
  io.restart();
  io.poll();
  EXPECT_FALSE(waiting.done) << "one sender is left";
  second_sender.close();
  run_until_idle(io);
  // An empty optional does not equal false, so this also proves that changed() returned.
  EXPECT_EQ(got, false);
}

TEST(Watch, CancelledWaitEndsTheTask) {
  asio::io_context io;
  auto [tx, rx] = make_watch<Value>(make_value(0));
  std::optional<bool> got;
  EXPECT_TRUE(cancelled_while_waiting(io, changed_into(rx, got)));
  // A cancelled wait must leave the receiver usable: it still notices later versions.
  tx.publish(make_value(1));
  EXPECT_TRUE(rx.has_changed());
}

TEST(Watch, ReplacedValueIsReleased) {
  auto [tx, rx] = make_watch<Value>(make_value(1));
  // The temporary from current() dies with this statement and a weak_ptr owns nothing, so the
  // channel holds the last reference until the next publication drops it.
  std::weak_ptr<const int> old = rx.current();
  tx.publish(make_value(2));
  EXPECT_TRUE(old.expired());
}

// Takes the receiver by value, giving each follower its own seen version. Marking the first value
// seen matters: otherwise next() could return that same value and the strict comparison would
// fail. A follower that starts after the last publication reads 2000 and skips the loop.
asio::awaitable<void> follow(WatchReceiver<Value> rx, int last, std::atomic<int>& done) {
  int previous = *rx.current_marked_seen();
  while (previous < last) {
    const auto got = co_await rx.next();
    if (!got) {
      break;
    }
    EXPECT_GT(**got, previous) << "versions only move forward";
    previous = **got;
  }
  EXPECT_EQ(previous, last);
  ++done;
}

// A publisher thread, followers on a multi-threaded context and a reader without any executor
// (the UI thread): readers see values only move forward, and every follower reaches the last.
TEST(Watch, ConcurrentPublisherAndReaders) {
  static constexpr int last = 2000;
  constexpr int followers = 4;
  asio::io_context io;
  auto [tx, rx] = make_watch<Value>(make_value(0));
  std::atomic<int> done{0};
  for (int f = 0; f < followers; ++f) {
    // A strand per follower keeps its steps from overlapping on the four threads. Detached
    // completion drops exceptions, but a follower that threw would never reach the increment of
    // `done`.
    asio::co_spawn(asio::make_strand(io), follow(rx, last, done), asio::detached);
  }
  std::thread publisher([tx = std::move(tx)]() mutable {
    for (int n = 1; n <= last; ++n) {
      tx.publish(make_value(n));
    }
  });
  std::thread ui([rx = rx] {
    int previous = 0;
    while (previous < last) {
      const int now = *rx.current();
      // Equal is allowed here, since this loop polls and may read one version many times.
      EXPECT_GE(now, previous);
      previous = now;
    }
  });
  run_threads(io, 4);
  publisher.join();
  ui.join();
  EXPECT_EQ(done, followers);
}

}  // namespace
}  // namespace ovrid_client::sync

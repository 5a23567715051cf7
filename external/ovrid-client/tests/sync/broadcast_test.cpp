/*
 * Tests the broadcast channel, where each receiver reads the sent items at its own pace and is
 * told how many it lost once it falls too far behind. drain() reads a receiver without waiting and
 * puts items and errors into one list, so tests can compare whole sequences. Coroutine tests cover
 * waiting, cancelling and closing. The last test sets sender threads against several receivers and
 * adds up what each one read and lost.
 */
#include "ovrid_client/sync/broadcast.hpp"

#include "sync_test_support.hpp"

#include <asio/detached.hpp>
#include <asio/strand.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace ovrid_client::sync {
namespace {

using testing::run_threads;
using testing::cancelled_while_waiting;
using testing::run_until_idle;
using testing::spawn_tracked;
using testing::TaskEnd;

using Received = std::expected<int, BroadcastError>;

// Everything try_receive gives until Empty or Closed, that last one included.
std::vector<Received> drain(BroadcastReceiver<int>& rx) {
  std::vector<Received> got;
  for (;;) {
    got.push_back(rx.try_receive());
    // Lagged does not end the reading, as the items still held come after it.
    if (!got.back() && got.back().error().kind != BroadcastErrorKind::Lagged) {
      return got;
    }
  }
}

TEST(Broadcast, EveryReceiverReadsWhatWasSentAfterItSubscribed) {
  auto [tx, early] = make_broadcast<int>(8);
  tx.send(1);
  // Subscribing between the two sends makes late start at 2, while early reads both.
  auto late = tx.subscribe();
  tx.send(2);
  EXPECT_EQ(drain(early), (std::vector<Received>{1, 2, std::unexpected(BroadcastError::empty())}));
  EXPECT_EQ(drain(late), (std::vector<Received>{2, std::unexpected(BroadcastError::empty())}));
}

TEST(Broadcast, WithoutReceiversItemsAreDropped) {
  BroadcastSender<std::shared_ptr<int>> tx{4};
  auto item = std::make_shared<int>(1);
  std::weak_ptr<int> watched = item;
  tx.send(std::move(item));
  EXPECT_EQ(tx.receiver_count(), 0u);
  // The item must go at once and not be kept for a later subscriber, which is why the receiver
  // made below finds nothing.
  EXPECT_TRUE(watched.expired());

  auto rx = tx.subscribe();
  EXPECT_EQ(rx.try_receive().error(), BroadcastError::empty());
}

TEST(Broadcast, TheLastReceiverGoneReleasesHeldItems) {
  auto [tx, rx] = make_broadcast<std::shared_ptr<int>>(4);
  auto item = std::make_shared<int>(1);
  // Once the item is sent, only the channel holds it. Dropping the sole receiver must free it even
  // though the sender lives on.
  std::weak_ptr<int> watched = item;
  tx.send(std::move(item));
  { auto gone = std::move(rx); }
  EXPECT_TRUE(watched.expired());
}

struct LagCase {
  int sent;
  std::uint64_t missed;  // 0: no loss
};

// Capacity 4: a receiver behind by up to 4 loses nothing; further behind, it loses the oldest,
// learns how many, and reads the newest 4 in order.
TEST(Broadcast, LaggingReceiverLosesTheOldestAndGoesOn) {
  const LagCase cases[] = {{3, 0}, {4, 0}, {5, 1}, {11, 7}};
  // With 11 sent into 4 places, items 0 to 6 are lost: the receiver gets lagged(7), then 7, 8, 9,
  // 10, then empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    auto [tx, rx] = make_broadcast<int>(4);
    for (int i = 0; i < c.sent; ++i) {
      tx.send(i);
    }
    std::vector<Received> expected;
    if (c.missed > 0) {
      expected.push_back(std::unexpected(BroadcastError::lagged(c.missed)));
    }
    // Items are numbered from 0, so the number of lost ones is also the first value still held.
    for (int i = static_cast<int>(c.missed); i < c.sent; ++i) {
      expected.push_back(i);
    }
    expected.push_back(std::unexpected(BroadcastError::empty()));
    EXPECT_EQ(drain(rx), expected);
  }
}

TEST(Broadcast, ReceiversLagOnTheirOwn) {
  auto [tx, slow] = make_broadcast<int>(2);
  auto fast = tx.subscribe();
  tx.send(1);
  EXPECT_EQ(fast.try_receive(), 1);
  tx.send(2);
  // The third item pushes 1 out of the two places. fast has read it and loses nothing; slow has
  // not and is told of one loss.
  tx.send(3);
  EXPECT_EQ(drain(fast), (std::vector<Received>{2, 3, std::unexpected(BroadcastError::empty())}));
  EXPECT_EQ(drain(slow), (std::vector<Received>{std::unexpected(BroadcastError::lagged(1)), 2, 3,
                                                std::unexpected(BroadcastError::empty())}));
}

asio::awaitable<void> receive_until_closed(BroadcastReceiver<int>& rx, std::vector<Received>& got) {
  for (;;) {
    got.push_back(co_await rx.receive());
    // Only Closed ends the task; any other error is recorded and the reading goes on.
    if (!got.back() && got.back().error().kind == BroadcastErrorKind::Closed) {
      co_return;
    }
  }
}

TEST(Broadcast, WaitingReceiverIsWokenBySendsAndByTheLastSenderGoing) {
  asio::io_context io;
  auto [tx, rx] = make_broadcast<int>(4);
  auto second = tx;
  std::vector<Received> got;
  TaskEnd receiving;
  spawn_tracked(io.get_executor(), receive_until_closed(rx, got), receiving);
  io.poll();
  ASSERT_TRUE(got.empty());

  // Sends from another thread; join() makes sure the item is in the channel before the context is
  // polled again.
  std::thread([&second] { second.send(5); }).join();
  io.restart();
  io.poll();
  EXPECT_EQ(got, std::vector<Received>{5});
  // The receiver sees Closed only when the last sender goes, so the copy has to be replaced too.
  tx = BroadcastSender<int>{};
  second = BroadcastSender<int>{};
  run_until_idle(io);
  EXPECT_TRUE(receiving.done);
  EXPECT_EQ(got, (std::vector<Received>{5, std::unexpected(BroadcastError::closed())}));
}

asio::awaitable<void> receive_one(BroadcastReceiver<int>& rx) { (void)co_await rx.receive(); }

TEST(Broadcast, CancelledReceiveEndsTheTaskAndKeepsThePosition) {
  asio::io_context io;
  auto [tx, rx] = make_broadcast<int>(4);
  EXPECT_TRUE(cancelled_while_waiting(io, receive_one(rx)));
  // Cancelling ended the wait, not the subscription, so an item sent afterwards still reaches this
  // receiver.
  tx.send(1);
  EXPECT_EQ(rx.try_receive(), 1);
}

// Several senders on plain threads and several receivers on a multi-threaded context: each
// receiver reads every sender's items in order, and what it read plus what it was told it lost
// adds up to everything sent.
using Tagged = std::pair<int, int>;  // (sender, sequence)

// What one receiver saw. next holds, for each sender, the lowest sequence that may still come.
struct Account {
  std::vector<int> next;
  std::uint64_t read = 0;
  std::uint64_t missed = 0;
};

asio::awaitable<void> account(BroadcastReceiver<Tagged> rx, Account& into) {
  for (;;) {
    auto item = co_await rx.receive();
    if (item) {
      const auto [sender, sequence] = *item;
      // Greater is allowed because lost items leave gaps; a repeated or reordered item would fall
      // below the mark.
      EXPECT_GE(sequence, into.next[sender]) << "sender " << sender;
      into.next[sender] = sequence + 1;
      ++into.read;
    } else if (item.error().kind == BroadcastErrorKind::Lagged) {
      into.missed += item.error().missed;
    } else {
      EXPECT_EQ(item.error().kind, BroadcastErrorKind::Closed);
      co_return;
    }
  }
}

TEST(Broadcast, ConcurrentSendersAndReceiversAccountForEveryItem) {
  static constexpr int senders = 4;
  static constexpr int per_sender = 2000;
  asio::io_context io;
  BroadcastSender<Tagged> tx{16};
  // Built at full size, so the references handed to the coroutines stay valid.
  std::vector<Account> accounts(3, Account{std::vector<int>(senders, 0)});
  for (auto& into : accounts) {
    // subscribe() runs here, before a sender thread exists, so each receiver has to account for
    // all items.
    asio::co_spawn(asio::make_strand(io), account(tx.subscribe(), into), asio::detached);
  }
  std::vector<std::thread> threads;
  for (int s = 0; s < senders; ++s) {
    threads.emplace_back([tx, s]() mutable {
      for (int i = 0; i < per_sender; ++i) {
        tx.send({s, i});
      }
    });
  }
  // The threads hold copies of their own. Without letting go of this one, the receivers would wait
  // on after the last item and never see Closed.
  tx = BroadcastSender<Tagged>{};
  run_threads(io, 4);
  for (auto& thread : threads) {
    thread.join();
  }
  for (const auto& into : accounts) {
    // Four senders with 2000 items make 8000 for each receiver, however they split into read and
    // missed.
    EXPECT_EQ(into.read + into.missed, std::uint64_t{senders * per_sender});
  }
}

}  // namespace
}  // namespace ovrid_client::sync

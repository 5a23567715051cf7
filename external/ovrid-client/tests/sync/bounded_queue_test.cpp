/*
 * Tests the bounded queue: order, capacity, waiting, closing from either end, cancellation and use
 * from several threads. Most coroutine tests share one pattern: spawn_tracked starts a task,
 * io.poll() drives it until it waits, the test changes the queue from outside, and run_until_idle
 * lets the task finish. TaskEnd tells whether it did and whether it was aborted. The last test
 * sets many senders against one consumer.
 */
#include "ovrid_client/sync/bounded_queue.hpp"

#include "sync_test_support.hpp"

#include <asio/detached.hpp>
#include <asio/strand.hpp>

#include <gtest/gtest.h>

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

// Coroutine bodies take what they use as parameters: a capturing lambda would be gone before its
// coroutine runs.
asio::awaitable<void> send_one(QueueSender<int> tx, int value, std::expected<void, SendError>& result) {
  // The sender is a parameter by value, so the coroutine holds one of its own for as long as it
  // lives.
  result = co_await tx.send(value);
}

asio::awaitable<void> receive_all(QueueReceiver<int>& rx, std::vector<int>& got, bool& saw_end) {
  // An error ends the loop; it comes once the senders are gone and the queue is empty.
  while (auto item = co_await rx.receive()) {
    got.push_back(*item);
  }
  saw_end = true;
}

asio::awaitable<void> receive_one(QueueReceiver<int>& rx) { (void)co_await rx.receive(); }

asio::awaitable<void> wait_ready(QueueReceiver<int>& rx) { co_await rx.wait_ready(); }

TEST(BoundedQueue, KeepsOrderAndRefusesBeyondCapacity) {
  auto [tx, rx] = make_bounded_queue<int>(3);
  for (int i = 1; i <= 3; ++i) {
    int value = i;
    ASSERT_TRUE(tx.try_send(std::move(value)));
  }
  int extra = 4;
  EXPECT_EQ(tx.try_send(std::move(extra)).error(), TrySendError::Full);
  EXPECT_EQ(extra, 4) << "a refused value stays with the caller";

  EXPECT_EQ(rx.try_receive(), 1);
  // One item taken frees one place, so the value refused above now fits and comes out last, after
  // 2 and 3.
  ASSERT_TRUE(tx.try_send(std::move(extra)));
  EXPECT_EQ(rx.try_receive(), 2);
  EXPECT_EQ(rx.try_receive(), 3);
  EXPECT_EQ(rx.try_receive(), 4);
  EXPECT_EQ(rx.try_receive().error(), TryReceiveError::Empty);
}

TEST(BoundedQueue, SendWaitsWhileFullUntilTheReceiverTakes) {
  asio::io_context io;
  auto [tx, rx] = make_bounded_queue<int>(1);
  int first = 1;
  ASSERT_TRUE(tx.try_send(std::move(first)));

  TaskEnd sending;
  // Starts as an error, so the success checked below can only come from the send itself.
  std::expected<void, SendError> result = std::unexpected(SendError::Closed);
  spawn_tracked(io.get_executor(), send_one(tx, 2, result), sending);
  io.poll();
  EXPECT_FALSE(sending.done) << "the queue is full";

  // Taking the item frees the place the send waits for, but the task goes on only when the context
  // runs again.
  EXPECT_EQ(rx.try_receive(), 1);
  run_until_idle(io);
  EXPECT_TRUE(sending.done);
  EXPECT_TRUE(result);
  EXPECT_EQ(rx.try_receive(), 2);
}

TEST(BoundedQueue, ReceiverDrainsThenLearnsEverySenderIsGone) {
  asio::io_context io;
  auto [tx, rx] = make_bounded_queue<int>(4);
  // A copy counts as a sender of its own, so the stream ends only after both are gone.
  auto second = tx;
  int value = 7;
  ASSERT_TRUE(second.try_send(std::move(value)));

  TaskEnd receiving;
  std::vector<int> got;
  bool saw_end = false;
  spawn_tracked(io.get_executor(), receive_all(rx, got, saw_end), receiving);
  io.poll();
  EXPECT_EQ(got, std::vector<int>{7});

  tx.close();
  // A context that has run out of work stays stopped, and poll() would then return at once without
  // running anything; restart() clears that state.
  io.restart();
  io.poll();
  EXPECT_FALSE(saw_end) << "one sender is left";

  // Assigning an empty sender over the last real one lets it go, just as close() did for the
  // first.
  second = QueueSender<int>{};
  run_until_idle(io);
  EXPECT_TRUE(saw_end);
  EXPECT_EQ(rx.try_receive().error(), TryReceiveError::Closed);
}

TEST(BoundedQueue, ClosingTheReceiverRefusesSendsAndWakesWaitingSenders) {
  asio::io_context io;
  auto [tx, rx] = make_bounded_queue<int>(1);
  int queued = 1;
  ASSERT_TRUE(tx.try_send(std::move(queued)));

  TaskEnd sending;
  // Starts as a success, so the Closed checked below can only come from the woken send.
  std::expected<void, SendError> result;
  spawn_tracked(io.get_executor(), send_one(tx, 2, result), sending);
  io.poll();
  ASSERT_FALSE(sending.done);

  rx.close();
  run_until_idle(io);
  EXPECT_TRUE(sending.done);
  EXPECT_EQ(result, std::unexpected(SendError::Closed));
  EXPECT_TRUE(tx.is_closed());
  int late = 3;
  EXPECT_EQ(tx.try_send(std::move(late)).error(), TrySendError::Closed);
  // Closing the receiver ends sending, not reading: the 1 still comes out, and Closed follows. The
  // waiting 2 was never queued.
  EXPECT_EQ(rx.try_receive(), 1) << "what was queued before the close stays receivable";
  EXPECT_EQ(rx.try_receive().error(), TryReceiveError::Closed);
}

TEST(BoundedQueue, DroppingTheReceiverDropsQueuedItems) {
  auto [tx, rx] = make_bounded_queue<std::shared_ptr<int>>(2);
  auto item = std::make_shared<int>(1);
  // Watches the item without owning it. The only reference moves into the queue, so expiry shows
  // that the queue has let go of it.
  std::weak_ptr<int> watched = item;
  ASSERT_TRUE(tx.try_send(std::move(item)));
  { auto gone = std::move(rx); }
  EXPECT_TRUE(watched.expired());
  EXPECT_TRUE(tx.is_closed());
}

TEST(BoundedQueue, CancelledWaitsTakeNothingAndQueueNothing) {
  asio::io_context io;
  auto [tx, rx] = make_bounded_queue<int>(1);

  // The queue is empty, so the receive has to wait. That the 1 sent next can still be read shows
  // that the cancelled receive did not claim it.
  EXPECT_TRUE(cancelled_while_waiting(io, receive_one(rx)));

  int first = 1;
  ASSERT_TRUE(tx.try_send(std::move(first)));
  std::expected<void, SendError> result;
  // The one place is taken, so this send has to wait and is cancelled before it can queue the 2.
  EXPECT_TRUE(cancelled_while_waiting(io, send_one(tx, 2, result)));

  EXPECT_EQ(rx.try_receive(), 1);
  EXPECT_EQ(rx.try_receive().error(), TryReceiveError::Empty) << "the cancelled send queued nothing";
}

// A receive cancelled after a send woke it hands the wake-up on to the next waiter.
TEST(BoundedQueue, ACancelledWakeUpReachesTheNextWaiter) {
  asio::io_context io;
  auto [tx, rx] = make_bounded_queue<int>(1);
  asio::cancellation_signal cancel_first;
  TaskEnd first;
  TaskEnd second;
  // The order matters: this task waits first and is the only one with a cancellation slot.
  spawn_tracked(io.get_executor(), wait_ready(rx), first, cancel_first.slot());
  spawn_tracked(io.get_executor(), wait_ready(rx), second);
  io.poll();

  int value = 1;
  ASSERT_TRUE(tx.try_send(std::move(value)));  // wakes the first waiter only
  // The context has not run since the send, so the cancellation meets a waiter that is woken but
  // not yet resumed. If its wake-up were lost here, the second task would go on waiting although
  // an item is queued.
  cancel_first.emit(asio::cancellation_type::terminal);
  run_until_idle(io);
  EXPECT_TRUE(first.aborted);
  EXPECT_TRUE(second.done);
  EXPECT_FALSE(second.aborted);
}

// The wait ends when an item arrives, yet the item stays in the queue for the try_receive at the
// end.
TEST(BoundedQueue, WaitReadyTakesNothing) {
  asio::io_context io;
  auto [tx, rx] = make_bounded_queue<int>(2);
  TaskEnd ready;
  spawn_tracked(io.get_executor(), wait_ready(rx), ready);
  io.poll();
  ASSERT_FALSE(ready.done);
  int value = 5;
  ASSERT_TRUE(tx.try_send(std::move(value)));
  run_until_idle(io);
  EXPECT_TRUE(ready.done);
  EXPECT_EQ(rx.try_receive(), 5);
}

asio::awaitable<void> receive_on_strand(QueueReceiver<int>& rx, asio::strand<asio::io_context::executor_type> strand,
                                        bool& resumed_on_strand) {
  (void)co_await rx.receive();
  // Read after the co_await, so it tells where the task was resumed and not where it was started.
  resumed_on_strand = strand.running_in_this_thread();
}

// A waiter woken from another context's thread resumes on its own executor.
TEST(BoundedQueue, WaiterResumesOnItsOwnExecutor) {
  asio::io_context io;
  asio::io_context sender_io;
  auto strand = asio::make_strand(io);
  auto [tx, rx] = make_bounded_queue<int>(1);
  bool resumed_on_strand = false;
  asio::co_spawn(strand, receive_on_strand(rx, strand, resumed_on_strand), asio::detached);
  // Lets the receiver reach its wait before anything is sent; otherwise it would find the item at
  // once and no wake-up would be tested.
  io.poll();
  std::expected<void, SendError> result;
  asio::co_spawn(sender_io, send_one(tx, 1, result), asio::detached);
  // The send runs on a thread of its own, and join() ends that thread before io runs again on this
  // one.
  std::thread([&sender_io] { sender_io.run(); }).join();
  run_until_idle(io);
  EXPECT_TRUE(resumed_on_strand);
}

// A context destroyed while a task waits on the queue destroys the task; the queue outlives both.
TEST(BoundedQueue, OutlivesAContextWithAWaitingTask) {
  auto [tx, rx] = make_bounded_queue<int>(1);
  {
    asio::io_context io;
    TaskEnd receiving;
    spawn_tracked(io.get_executor(), receive_one(rx), receiving);
    io.poll();
  }
  int value = 1;
  // The destroyed task must neither be woken by this send nor have a claim on the item, which is
  // read back next.
  EXPECT_TRUE(tx.try_send(std::move(value)));
  EXPECT_EQ(rx.try_receive(), 1);
}

using Tagged = std::pair<int, int>;  // (producer, sequence)

asio::awaitable<void> produce(QueueSender<Tagged> tx, int producer, int count) {
  for (int i = 0; i < count; ++i) {
    EXPECT_TRUE(co_await tx.send({producer, i}));
  }
}

asio::awaitable<void> consume(QueueReceiver<Tagged>& rx, std::vector<int>& next, int& received) {
  while (auto item = co_await rx.receive()) {
    const auto [producer, sequence] = *item;
    // next holds the sequence awaited from each producer, so one comparison catches a lost, a
    // repeated and a reordered item.
    EXPECT_EQ(sequence, next[producer]) << "producer " << producer;
    next[producer] = sequence + 1;
    ++received;
  }
}

// Many producers on several threads and executors, a small queue, one consumer: every item
// arrives once and each producer's items keep their order.
TEST(BoundedQueue, ConcurrentSendersKeepTheirOwnOrder) {
  static constexpr int producers = 9;
  static constexpr int per_producer = 500;
  asio::io_context io;
  asio::io_context other_io;
  auto [tx, rx] = make_bounded_queue<Tagged>(4);

  for (int p = 0; p < producers; ++p) {
    asio::any_io_executor executor = io.get_executor();
    // The remainder spreads the nine producers evenly: 0, 3 and 6 run on the plain context, 1, 4
    // and 7 each on a strand, 2, 5 and 8 on the other context.
    if (p % 3 == 1) {
      executor = asio::make_strand(io);
    } else if (p % 3 == 2) {
      executor = other_io.get_executor();
    }
    asio::co_spawn(executor, produce(tx, p, per_producer), asio::detached);
  }
  // A tenth producer, number 9, works without a coroutine. It cannot wait on a full queue, so it
  // yields and tries the same sequence again; i moves on only after a success.
  std::thread plain_sender([tx = tx]() mutable {
    for (int i = 0; i < per_producer;) {
      Tagged item{producers, i};
      if (tx.try_send(std::move(item))) {
        ++i;
      } else {
        std::this_thread::yield();
      }
    }
  });
  // Each producer already holds its own copy. If this one stayed open, consume() would never see
  // the end of the stream.
  tx.close();

  // One entry more than there are coroutine producers, for the plain thread's number.
  std::vector<int> next(producers + 1, 0);
  int received = 0;
  asio::co_spawn(asio::make_strand(io), consume(rx, next, received), asio::detached);

  // The time limit keeps the join() below from blocking for ever if a producer gets stuck.
  std::thread other_runner([&other_io] { other_io.run_for(testing::hang_limit); });
  run_threads(io, 4);
  other_runner.join();
  plain_sender.join();
  // Ten producers with 500 items each make 5000.
  EXPECT_EQ(received, (producers + 1) * per_producer);
}

}  // namespace
}  // namespace ovrid_client::sync

/*
 * Tests the oneshot channel, which carries a single answer from a sender to a receiver. The tests
 * go through the ways an exchange can end: answered, either side gone, out of time, or cancelled.
 * The receiver polls, waits in a coroutine or blocks a plain thread. The last test combines the
 * channel with the bounded queue: callers send requests that carry a reply sender, and one server
 * task answers them.
 */
#include "ovrid_client/sync/bounded_queue.hpp"
#include "ovrid_client/sync/oneshot.hpp"

#include "sync_test_support.hpp"

#include <asio/detached.hpp>
#include <asio/strand.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace ovrid_client::sync {
namespace {

using namespace std::chrono_literals;
using testing::run_threads;
using testing::cancelled_while_waiting;
using testing::run_until_idle;
using testing::spawn_tracked;
using testing::TaskEnd;

using Reply = std::expected<std::string, ReplyError>;

asio::awaitable<void> await_reply(OneshotReceiver<std::string>& rx, Reply& reply) {
  reply = co_await rx.receive();
}

TEST(Oneshot, AnswerIsTakenOnce) {
  auto [tx, rx] = make_oneshot<std::string>();
  EXPECT_EQ(rx.try_receive().error(), TryReceiveError::Empty);
  EXPECT_TRUE(tx.send("done"));
  EXPECT_FALSE(tx.send("again")) << "a sender answers once";
  EXPECT_EQ(rx.try_receive(), "done");
  // Closed and not Empty, because the one answer is taken and no other can follow.
  EXPECT_EQ(rx.try_receive().error(), TryReceiveError::Closed);
}

// How the sender side settles a waiting receiver, and what the receiver then sees.
struct SettleCase {
  const char* name;
  // Gets the sender by reference, so a case can use it, move it away or assign over it.
  std::function<void(OneshotSender<std::string>&)> settle;
  Reply expected;
};

TEST(Oneshot, AWaitingReceiverLearnsHowTheSenderSettled) {
  const SettleCase cases[] = {
      {"answered", [](auto& tx) { (void)tx.send("ok"); }, Reply{"ok"}},
      {"dropped unanswered", [](auto& tx) { auto gone = std::move(tx); },
       std::unexpected(ReplyError::Closed)},
      {"replaced unanswered", [](auto& tx) { tx = OneshotSender<std::string>{}; },
       std::unexpected(ReplyError::Closed)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    asio::io_context io;
    auto [tx, rx] = make_oneshot<std::string>();
    // No case expects TimedOut, so a reply that was never written fails the comparison.
    Reply reply = std::unexpected(ReplyError::TimedOut);
    TaskEnd waiting;
    spawn_tracked(io.get_executor(), await_reply(rx, reply), waiting);
    // Brings the receiver to its wait first, so that each case tests the wake-up and not an answer
    // already there.
    io.poll();
    ASSERT_FALSE(waiting.done);

    c.settle(tx);
    run_until_idle(io);
    EXPECT_TRUE(waiting.done);
    EXPECT_EQ(reply, c.expected);
  }
}

TEST(Oneshot, SenderLearnsTheReceiverIsGone) {
  auto [tx, rx] = make_oneshot<std::shared_ptr<int>>();
  EXPECT_FALSE(tx.is_closed());
  { auto gone = std::move(rx); }
  EXPECT_TRUE(tx.is_closed());
  auto answer = std::make_shared<int>(1);
  std::weak_ptr<int> watched = answer;
  // The false tells that nobody will read the answer, yet send() still takes it, so no reference
  // to it is left.
  EXPECT_FALSE(tx.send(std::move(answer)));
  EXPECT_TRUE(watched.expired()) << "an answer nobody reads is dropped";
}

TEST(Oneshot, ReceiverDroppedAfterTheAnswerReleasesIt) {
  auto [tx, rx] = make_oneshot<std::shared_ptr<int>>();
  auto answer = std::make_shared<int>(1);
  // The answer is sent but never read, so the channel is its only owner until the receiver goes.
  std::weak_ptr<int> watched = answer;
  EXPECT_TRUE(tx.send(std::move(answer)));
  { auto gone = std::move(rx); }
  EXPECT_TRUE(watched.expired());
}

asio::awaitable<void> await_reply_for(OneshotReceiver<std::string>& rx, Reply& reply) {
  reply = co_await rx.receive_for(1ms);
}

TEST(Oneshot, TimeLimitPassesWithoutAnAnswerAndTheReceiverStaysUsable) {
  asio::io_context io;
  auto [tx, rx] = make_oneshot<std::string>();
  // Starts as a success with an empty text, so TimedOut can only come from the receive.
  Reply reply;
  TaskEnd waiting;
  spawn_tracked(io.get_executor(), await_reply_for(rx, reply), waiting);
  run_until_idle(io);
  EXPECT_TRUE(waiting.done);
  EXPECT_EQ(reply, std::unexpected(ReplyError::TimedOut));

  // Running out of time ends that one wait and not the channel: the sender can still answer and
  // the receiver can still read.
  EXPECT_TRUE(tx.send("late"));
  EXPECT_EQ(rx.try_receive(), "late");
}

TEST(Oneshot, PlainThreadWaitsWithATimeLimit) {
  {
    auto [tx, rx] = make_oneshot<std::string>();
    // The answer may come before or after wait_for begins, and the result must be the same either
    // way.
    std::thread answerer([tx = std::move(tx)]() mutable { (void)tx.send("from afar"); });
    EXPECT_EQ(rx.wait_for(testing::hang_limit), "from afar");
    answerer.join();
  }
  {
    auto [tx, rx] = make_oneshot<std::string>();
    std::thread dropper([tx = std::move(tx)]() mutable { auto gone = std::move(tx); });
    EXPECT_EQ(rx.wait_for(testing::hang_limit), std::unexpected(ReplyError::Closed));
    dropper.join();
  }
  // The sender stays alive and silent here, so the wait has to end by time and not with Closed.
  auto [tx, rx] = make_oneshot<std::string>();
  EXPECT_EQ(rx.wait_for(1ms), std::unexpected(ReplyError::TimedOut));
}

TEST(Oneshot, CancelledReceiveEndsTheTask) {
  asio::io_context io;
  auto [tx, rx] = make_oneshot<std::string>();
  Reply reply;
  EXPECT_TRUE(cancelled_while_waiting(io, await_reply(rx, reply)));
  // A true result means the answer was accepted: cancelling ended the task's wait but left the
  // channel open.
  EXPECT_TRUE(tx.send("unread")) << "the receiver itself is still there";
}

// The client's request pattern: commands with reply senders on a bounded queue, one server task
// answering (or dropping some replies unanswered), many callers on a multi-threaded context.
struct Request {
  int number;
  OneshotSender<int> reply;
};

asio::awaitable<void> serve(QueueReceiver<Request>& requests) {
  while (auto request = co_await requests.receive()) {
    // Multiples of seven, 0 included, get no answer. Their reply sender is destroyed with the
    // request at the end of the round, which the caller sees as Closed.
    if (request->number % 7 != 0) {
      EXPECT_TRUE(request->reply.send(request->number * 2));
    }
  }
}

struct Tally {
  // Atomic because the callers count from several threads.
  std::atomic<int> answered{0};
  std::atomic<int> dropped{0};
};

asio::awaitable<void> call(QueueSender<Request> requests, int first, int count, Tally& tally) {
  for (int n = first; n < first + count; ++n) {
    auto reply_channel = make_oneshot<int>();
    // Built outside the co_await: g++ 12 destroys an aggregate temporary built inside one twice.
    Request request{n, std::move(reply_channel.first)};
    const auto sent = co_await requests.send(std::move(request));
    EXPECT_TRUE(sent);
    // Waits for the reply before the next request, so a caller has at most one open, and 16
    // callers never fill the queue of 32.
    const auto reply = co_await reply_channel.second.receive();
    if (n % 7 == 0) {
      EXPECT_EQ(reply, std::unexpected(ReplyError::Closed));
      ++tally.dropped;
    } else {
      EXPECT_EQ(reply, n * 2);
      ++tally.answered;
    }
  }
}

TEST(Oneshot, ManyCallersThroughOneServer) {
  constexpr int callers = 16;
  constexpr int per_caller = 100;
  asio::io_context io;
  auto [requests_tx, requests_rx] = make_bounded_queue<Request>(32);
  Tally tally;
  asio::co_spawn(asio::make_strand(io), serve(requests_rx), asio::detached);
  for (int c = 0; c < callers; ++c) {
    // The ranges do not overlap: the first caller sends 0 to 99, the next 100 to 199, and together
    // they cover 0 to 1599 once.
    asio::co_spawn(io, call(requests_tx, c * per_caller, per_caller, tally), asio::detached);
  }
  // Each caller holds its own copy, so the server's loop ends when the last caller is done; with
  // this sender left open it would not.
  requests_tx.close();
  run_threads(io, 4);

  constexpr int total = callers * per_caller;
  // Rounded up because 0 counts as a multiple: (1600 + 6) / 7 gives 229 dropped, which leaves 1371
  // answered.
  constexpr int multiples_of_seven = (total + 6) / 7;
  EXPECT_EQ(tally.dropped, multiples_of_seven);
  EXPECT_EQ(tally.answered, total - multiples_of_seven);
}

}  // namespace
}  // namespace ovrid_client::sync

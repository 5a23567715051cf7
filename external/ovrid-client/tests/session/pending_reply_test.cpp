// The pending-reply slots: arming, keyed completion, expiry and the earliest deadline.

#include <gtest/gtest.h>

#include "ovrid_client/client/pending_reply.hpp"

namespace ovrid_client::client {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Checks the slots that each hold one waiting answer with its key and deadline, without a network
// or a running client. This helper makes a oneshot pair, gives the sender to the slot and returns
// the receiver, which shows whether the slot has answered, still waits or dropped the request.
// Time is passed in as a value: tests read the clock once and add offsets, so none of them sleeps.
template <class Slot>
auto arm(Slot& slot, typename Slot::KeyType key, Clock::time_point now, const Timings& timings = {}) {
  auto [sender, receiver] = sync::make_oneshot<ReplyTo<typename Slot::Success, typename Slot::Error>>();
  slot.arm(key, std::move(sender), timings, now);
  return std::move(receiver);
}

TEST(PendingReply, KeyedCompletionAnswersOnlyItsOwnKey) {
  PendingReplies slots;
  const auto now = Clock::now();
  auto reply = arm(slots.pending_letter_read, 7, now);
  EXPECT_FALSE(slots.pending_letter_read.complete_if(8, std::string{"other letter"}));
  EXPECT_TRUE(slots.pending_letter_read.armed());
  // Empty means the sender is still held; a dropped one would read as Closed.
  EXPECT_EQ(reply.try_receive().error(), sync::TryReceiveError::Empty);
  EXPECT_TRUE(slots.pending_letter_read.complete_if(7, std::string{"hello"}));
  EXPECT_FALSE(slots.pending_letter_read.armed());
  EXPECT_EQ(reply.try_receive().value(), std::string{"hello"});
}

TEST(PendingReply, ExpiresAtItsDeadlineWithItsTimeOutAnswer) {
  PendingReplies slots;
  const auto now = Clock::now();
  auto point = arm(slots.pending_add_point, proto::msg::Stat::Vitality, now);  // 2 s
  auto teleport = arm(slots.pending_teleport, {}, now);                         // 5 s
  auto gate = arm(slots.pending_gate_move, 3, now + 10ms);                      // 3 s
  // The earliest of 2 s, 3.01 s and 5 s, whatever the order of arming.
  EXPECT_EQ(slots.next_deadline(), now + 2s);

  slots.expire(now + 2s - 1ns);
  EXPECT_TRUE(slots.pending_add_point.armed());
  slots.expire(now + 2s);  // a deadline equal to now has passed
  EXPECT_FALSE(slots.pending_add_point.armed());
  const auto answered = point.try_receive().value();
  ASSERT_FALSE(answered.has_value());
  EXPECT_EQ(answered.error().to_string(), "the server did not confirm the point");
  EXPECT_EQ(slots.next_deadline(), now + 10ms + 3s);

  // One call settles both remaining slots: the gate's 3.01 s has passed and the teleport's 5 s is
  // just reached.
  slots.expire(now + 5s);
  EXPECT_EQ(gate.try_receive().value().error().to_string(), "the server did not move us");
  EXPECT_EQ(teleport.try_receive().value().error().to_string(), "the server did not land us");
  EXPECT_EQ(slots.next_deadline(), std::nullopt);
}

TEST(PendingReply, ArmingAgainClosesTheOlderWaiterAndDroppingTheSlotsClosesAll) {
  const auto now = Clock::now();
  auto first = std::make_unique<PendingReplies>();
  auto older = arm(first->pending_use_item, 4, now);
  auto newer = arm(first->pending_use_item, 5, now);
  // Arming replaces the held sender although the keys differ, so the older waiter is closed
  // without an answer.
  EXPECT_EQ(older.try_receive().error(), sync::TryReceiveError::Closed);
  EXPECT_TRUE(first->pending_use_item.armed());
  // A pending item use does not count as a busy window; the purchase armed next does.
  EXPECT_TRUE(first->npc_window_busy() == false);
  auto shop = arm(first->pending_buy, 1, now);
  EXPECT_TRUE(first->npc_window_busy());
  // Destroying the slots destroys their senders, which closes the waiters.
  first.reset();  // leaving the world
  EXPECT_EQ(newer.try_receive().error(), sync::TryReceiveError::Closed);
  EXPECT_EQ(shop.try_receive().error(), sync::TryReceiveError::Closed);
}

TEST(PendingReply, WaitsFollowTheTimings) {
  PendingReplies slots;
  const auto now = Clock::now();
  const Timings fast = Timings{}.scaled_down(1000);
  auto mix = arm(slots.pending_mix, 1, now, fast);
  // The 3 s wait divided by 1000.
  EXPECT_EQ(slots.pending_mix.deadline(), now + 3ms);
  EXPECT_EQ(slots.next_deadline(), now + 3ms);
}

}  // namespace
}  // namespace ovrid_client::client

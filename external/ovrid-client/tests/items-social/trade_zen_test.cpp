// Zen in a trade: our offer against the zen we carry, the server's confirmation, and what a
// finished or broken trade gives back.

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "party_messages.hpp"
#include "party_requests.hpp"
#include "party_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace script;
using namespace script::party;
using client::TradeError;
using social::SocialWorld;

// Gives the character a starting amount of zen, from which the tests follow the carried amount
// through offers, confirmations and the end of a trade. An offer moves zen out of the carried
// amount when the server confirms it, not when it is sent, so an unanswered or failed offer leaves
// both figures alone. The tests wait for the trade to open before offering, then compare the
// command's answer, the snapshot and the frames the server received.
WorldStart carrying(std::uint32_t zen) {
  WorldStart start;
  start.figures.zen = zen;
  return start;
}

bool trade_open(const client::ClientState& state) { return state.trade.has_value(); }

struct ZenCase {
  std::string what;
  std::uint32_t carried = 0;
  std::optional<std::uint32_t> earlier_offer;  // offered and confirmed first
  std::uint32_t amount = 0;
  std::optional<TradeError::Kind> refusal;
  // Whether the tested amount reaches the server. It is false both for a refusal and for an amount
  // equal to the current offer.
  bool sent = false;
  std::uint32_t carried_after = 0;
  std::uint32_t offer_after = 0;
};

// An offer replaces the earlier one, so only the difference is paid. Carrying 150 with 50 offered
// and confirmed leaves 100: raising to 150 costs 100 and leaves 0, raising to 151 would cost 101
// and is refused, and lowering to 10 returns 40 and leaves 140.
TEST(TradeZen, OfferIsCheckedAgainstCarriedZenAndTakenFromItOnConfirmation) {
  const std::vector<ZenCase> cases{
      {"the amount already offered answers without sending", 150, std::nullopt, 0, std::nullopt, false, 150, 0},
      {"the same amount again after an offer", 150, 50, 50, std::nullopt, false, 100, 50},
      {"raising the offer needs only the extra zen", 150, 50, 150, std::nullopt, true, 0, 150},
      {"one zen more than carried", 150, 50, 151, TradeError::NotEnoughZen, false, 100, 50},
      {"nothing carried", 0, std::nullopt, 1, TradeError::NotEnoughZen, false, 0, 0},
      {"lowering the offer gives the difference back", 150, 50, 10, std::nullopt, true, 140, 10},
      {"lowering with nothing left carried", 50, 50, 20, std::nullopt, true, 30, 20},
  };
  for (const ZenCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Step> steps{send(trade_opened("Bob", 30))};
    // The earlier offer goes through the same request and confirmation as the tested one, so the
    // carried zen is already reduced when the tested amount is checked.
    if (c.earlier_offer) {
      steps.push_back(expect(trade_zen(*c.earlier_offer)));
      steps.push_back(send(trade_zen_accepted()));
    }
    if (c.sent) {
      steps.push_back(expect(trade_zen(c.amount)));
      steps.push_back(send(trade_zen_accepted()));
    }
    // Whatever was not sent would arrive ahead of the cancel.
    steps.push_back(expect(trade_cancel()));
    SocialWorld world{steps, carrying(c.carried)};
    auto& client = world.client();
    world.wait_snapshot(trade_open);

    if (c.earlier_offer) {

      ASSERT_TRUE(client.call(client->trade_zen(*c.earlier_offer)));

    }
    const auto answer = client.call(client->trade_zen(c.amount));
    if (c.refusal) {
      ASSERT_FALSE(answer);
      EXPECT_EQ(answer.error(), *c.refusal);
    } else {
      EXPECT_TRUE(answer);
    }
    // Waits on the carried zen, then reads the offer from the same snapshot, so the two must have
    // moved together. When nothing was sent, the condition already holds.
    const auto snapshot = world.wait_snapshot([&](const client::ClientState& state) {
      return state.trade && state.own_character->zen == c.carried_after;
    });
    ASSERT_TRUE(snapshot->trade);
    EXPECT_EQ(snapshot->own_character->zen, c.carried_after);
    EXPECT_EQ(snapshot->trade->our_zen, c.offer_after);
    EXPECT_TRUE(client.call(client->trade_cancel()));
    EXPECT_TRUE(world.server().finished());
  }
}

TEST(TradeZen, ConfirmationWithdrawsBothAcceptances) {
  SocialWorld world{{send(trade_opened("Bob", 30)), expect(trade_ok(1)), send(trade_ok_state(true)),
                     expect(trade_zen(70)), send(trade_zen_accepted())},
                    carrying(100)};
  auto& client = world.client();
  world.wait_snapshot(trade_open);
  ASSERT_TRUE(client.call(client->trade_ok(true)));
  // Both acceptances must stand before the offer is made; otherwise the flags checked below could
  // be down without the confirmation having withdrawn them.
  world.wait_snapshot([](const client::ClientState& state) { return state.trade && state.trade->they_confirmed; });

  ASSERT_TRUE(client.call(client->trade_zen(70)));
  const auto snapshot = world.wait_snapshot([](const client::ClientState& state) { return state.trade->our_zen == 70; });
  EXPECT_FALSE(snapshot->trade->we_confirmed);
  EXPECT_FALSE(snapshot->trade->they_confirmed);
  // 100 carried less the 70 offered.
  EXPECT_EQ(snapshot->own_character->zen, 30u);
  EXPECT_TRUE(world.server().finished());
}

TEST(TradeZen, SecondOfferWhileOneIsOnItsWayIsRefusedAndTheFirstTimesOut) {
  SocialWorld world{{send(trade_opened("Bob", 30)), expect(trade_zen(10)), reached("offer sent")}, carrying(100),
                    test_timings()};
  auto& client = world.client();
  world.wait_snapshot(trade_open);
  // Started without waiting for its answer, so that a second offer can be made while this one is
  // pending. The script never confirms it.
  auto first = client.start(client->trade_zen(10));
  ASSERT_TRUE(world.server().wait_reached("offer sent"));

  // Refused in the client: the script has no step for an offer of 20.
  const auto second = client.call(client->trade_zen(20));
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error(), TradeError::TradePending);
  const auto timed_out = world.answer_after_silence(std::move(first));
  ASSERT_FALSE(timed_out);
  EXPECT_EQ(timed_out.error(), TradeError::NoAnswer);
  // Nothing was confirmed: neither the zen nor the offer moved.
  const auto snapshot = client->build_snapshot();
  EXPECT_EQ(snapshot->own_character->zen, 100u);
  EXPECT_EQ(snapshot->trade->our_zen, 0u);
  EXPECT_TRUE(world.server().finished());
}

TEST(TradeZen, WithoutATradeNothingIsSent) {
  SocialWorld world{{expect(party_list_request())}};
  auto& client = world.client();
  // Zero is tried too. In an open trade without an offer it equals the current amount and succeeds
  // without sending, but with no trade it must fail like any other amount.
  for (std::uint32_t amount : {0u, 10u}) {
    const auto answer = client.call(client->trade_zen(amount));
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), TradeError::NoTradeOpen);
  }
  EXPECT_TRUE(client.call(client->party_list()));
  EXPECT_TRUE(world.server().finished());
}

struct CloseCase {
  std::string what;
  bool completed = false;
  std::uint32_t carried = 0;
  std::uint32_t our_offer = 0;
  std::uint32_t their_offer = 0;
  // Completed: carried less our offer plus theirs, held to the cap. Broken: the carried amount
  // from before the trade.
  std::uint32_t carried_after = 0;
  std::uint8_t outcome = 0;
};

TEST(TradeResult, CompletedTradeBringsTheirZenAndABrokenOneGivesOursBack) {
  using client::ClientEvent;
  // Completed: 1,000 less 300 plus 500 gives 1,200. At the cap, 2,119,999,000 plus 5,000 would be
  // 2,120,004,000 and is cut to 2,120,000,000. The sum of 6,000,000,000 must be formed in more
  // than 32 bits: wrapped, it would be 1,705,032,704, which is below the cap and would pass as a
  // valid amount.
  const std::vector<CloseCase> cases{
      {"completed", true, 1'000, 300, 500, 1'200, ClientEvent::TRADE_COMPLETED},
      {"completed up to the cap", true, 2'119'999'000, 0, 5'000, 2'120'000'000, ClientEvent::TRADE_COMPLETED},
      {"completed far beyond 32 bits", true, 2'000'000'000, 0, 4'000'000'000, 2'120'000'000,
       ClientEvent::TRADE_COMPLETED},
      {"broken", false, 1'000, 300, 500, 1'000, ClientEvent::TRADE_ENDED},
      {"broken without offers", false, 1'000, 0, 0, 1'000, ClientEvent::TRADE_ENDED},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Step> steps{send(trade_opened("Bob", 30))};
    // An offer of zero equals the starting one and is answered without a request, so expecting one
    // would stall the script.
    if (c.our_offer != 0) {
      steps.push_back(expect(trade_zen(c.our_offer)));
      steps.push_back(send(trade_zen_accepted()));
    }
    steps.push_back(send(trade_zen_offered(c.their_offer)));
    steps.push_back(pause_until("close"));
    steps.push_back(send(trade_result(c.completed)));
    SocialWorld world{steps, carrying(c.carried)};
    auto& client = world.client();
    world.wait_snapshot(trade_open);
    if (c.our_offer != 0) {
      ASSERT_TRUE(client.call(client->trade_zen(c.our_offer)));
    }
    // Both offers must be in before the trade closes, because the result is worked out from them.
    world.wait_snapshot([&](const client::ClientState& state) {
      return state.trade && state.trade->their_zen == c.their_offer && state.trade->our_zen == c.our_offer;
    });

    world.server().resume("close");
    const auto snapshot = world.wait_snapshot([](const client::ClientState& state) { return !state.trade; });
    EXPECT_EQ(snapshot->own_character->zen, c.carried_after);
    const auto closed = client.wait_events<ClientEvent::TradeClosed>(1);
    ASSERT_EQ(closed.size(), 1u);
    // The event still names the partner, although the trade is already gone from the snapshot.
    EXPECT_EQ(closed[0], (ClientEvent::TradeClosed{"Bob", c.outcome}));
    EXPECT_TRUE(world.server().finished());
  }
}

TEST(TradeResult, FailsAnOfferOnItsWayWithNoTradeOpen) {
  SocialWorld world{{send(trade_opened("Bob", 30)), expect(trade_zen(40)), send(trade_result(false)),
                     pause_until("late"), send(trade_zen_accepted()), send(trade_asked("Zed"))},
                    carrying(100)};
  auto& client = world.client();
  world.wait_snapshot(trade_open);
  // The trade's end arrives in place of the confirmation and settles the waiting offer at once,
  // with the error of a closed trade instead of a time-out.
  const auto answer = client.call(client->trade_zen(40));
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), TradeError::NoTradeOpen);
  const auto snapshot = world.wait_snapshot([](const client::ClientState& state) { return !state.trade; });
  // The 40 were never confirmed and so never taken; giving them back here would wrongly show 140.
  EXPECT_EQ(snapshot->own_character->zen, 100u);

  // A late confirmation finds no trade and changes nothing.
  world.server().resume("late");
  const auto later = world.wait_snapshot([](const client::ClientState& state) { return state.trade_asker == "Zed"; });
  EXPECT_EQ(later->own_character->zen, 100u);
  EXPECT_FALSE(later->trade);
  EXPECT_TRUE(world.server().finished());
}

}  // namespace
}  // namespace ovrid_client::test

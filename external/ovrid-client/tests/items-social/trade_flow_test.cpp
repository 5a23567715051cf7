// A trade from the question to the close: asking and answering, what a change of the partner's
// offer does to the acceptances, and whose refusal the client reports.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "party_messages.hpp"
#include "party_requests.hpp"
#include "party_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace script;
using namespace script::party;
using client::ClientEvent;
using client::ClientState;
using client::TradeError;
using social::SocialWorld;

// Scripts the server's side of a trade and checks the client's snapshots, events and sent frames
// against it. Where a command depends on an earlier frame, the test first waits for a snapshot
// that shows that frame's effect, and named pauses hold back later frames until the test resumes
// them. That a command sent nothing is shown by the next frame the script expects: a surplus frame
// would arrive in its place.
constexpr ObjectId BOB = 0x0100;
const Bytes SWORD = from_hex("00 2b 05 00 00 00 00");

bool trade_open(const ClientState& state) { return state.trade.has_value(); }

struct OfferChange {
  std::string what;
  ServerFrame message;
  // Tells from the trade that the message was handled. It must not hold for the starting offer of
  // one item, or the wait would end before the change has come.
  std::function<bool(const world::Trade&)> shows;
};

TEST(TradeOffer, PartnersChangeWithdrawsBothAcceptancesAndTellsTheServerOnlyWhenWeHadAccepted) {
  const std::vector<OfferChange> changes{
      {"item added", trade_item_added(4, SWORD), [](const world::Trade& t) { return t.their_offer.size() == 2; }},
      {"item removed", trade_item_removed(3), [](const world::Trade& t) { return t.their_offer.empty(); }},
      {"zen offered", trade_zen_offered(900), [](const world::Trade& t) { return t.their_zen == 900; }},
  };
  for (const OfferChange& change : changes) {
    for (const bool we_accepted : {true, false}) {
      SCOPED_TRACE(change.what + (we_accepted ? ", both accepted" : ", only they accepted"));
      std::vector<Step> steps{send(trade_opened("Bob", 30)), send(trade_item_added(3, SWORD))};
      if (we_accepted) steps.push_back(expect(trade_ok(1)));
      steps.push_back(send(trade_ok_state(true)));
      steps.push_back(pause_until("change"));
      steps.push_back(send(change.message));
      // Our acceptance is taken back on the wire with trade_ok(0). In the other pass there is
      // nothing to take back, so the cancel must be the very next frame.
      if (we_accepted) steps.push_back(expect(trade_ok(0)));
      steps.push_back(expect(trade_cancel()));
      SocialWorld world{steps};
      auto& client = world.client();
      // trade_ok is refused while no trade is open, so the opening and the partner's first item
      // have to be in before we accept.
      world.wait_snapshot([](const ClientState& s) { return s.trade && s.trade->their_offer.size() == 1; });
      if (we_accepted) {
        ASSERT_TRUE(client.call(client->trade_ok(true)));
      }
      const auto accepted = world.wait_snapshot([](const ClientState& s) { return s.trade->they_confirmed; });
      EXPECT_EQ(accepted->trade->we_confirmed, we_accepted);

      world.server().resume("change");
      // The flags are read from a snapshot that already shows the change, so the withdrawal must
      // not lag behind it. The predicate can dereference the trade because it was seen open above
      // and nothing closes it before the cancel.
      const auto changed = world.wait_snapshot([&](const ClientState& s) { return change.shows(*s.trade); });
      EXPECT_FALSE(changed->trade->we_confirmed);
      EXPECT_FALSE(changed->trade->they_confirmed);
      EXPECT_TRUE(client.call(client->trade_cancel()));
      EXPECT_TRUE(world.server().finished());
    }
  }
}

TEST(TradeOffer, OffersChangeOnlyWhileATradeIsOpen) {
  SocialWorld world{{send(trade_item_added(1, SWORD)), send(trade_zen_offered(5)), send(trade_ok_state(true)),
                     send(trade_asked("Zed"))}};
  // Frames are handled in order: once Zed's question shows, the three trade messages before it
  // have been handled and have opened nothing.
  const auto snapshot = world.wait_snapshot([](const ClientState& s) { return s.trade_asker == "Zed"; });
  EXPECT_FALSE(snapshot->trade);
}

TEST(TradeQuestion, AnswerUsesUpTheQuestionWhateverTheAnswer) {
  // The script takes a single answer. A second one on the wire would come where the party list
  // request is expected.
  SocialWorld world{{send(trade_asked("Bob")), expect(trade_answer(false)), expect(party_list_request())}};
  auto& client = world.client();
  world.wait_snapshot([](const ClientState& s) { return s.trade_asker == "Bob"; });
  EXPECT_EQ(client.wait_events<ClientEvent::TradeAsked>(1), (std::vector{ClientEvent::TradeAsked{"Bob"}}));

  social::expect_question_used_up(client, [&](bool accept) { return client->trade_answer(accept); }, false,
                                  TradeError::NoTradeOpen);
  EXPECT_FALSE(client->build_snapshot()->trade_asker);
  EXPECT_TRUE(client.call(client->party_list()));
  EXPECT_TRUE(world.server().finished());
}

TEST(TradeQuestion, OpeningTheTradeEndsTheQuestion) {
  SocialWorld world{{send(trade_asked("Bob")), send(trade_opened("Bob", 44))}};
  // Nobody answers the question here; the opening by itself has to clear the asker.
  const auto snapshot = world.wait_snapshot(trade_open);
  EXPECT_EQ(snapshot->trade->partner_name, "Bob");
  EXPECT_EQ(snapshot->trade->partner_level, 44);
  EXPECT_FALSE(snapshot->trade_asker);
  EXPECT_EQ(world.client().wait_events<ClientEvent::TradeOpened>(1).at(0), ClientEvent::TradeOpened{"Bob"});
}

TEST(TradeRequest, AsksOnlyPlayersInViewAndOnlyWithoutAnOpenTrade) {
  SocialWorld world{{send(players_in_view({{BOB, "Bob"}})), expect(trade_request(BOB)), pause_until("open"),
                     send(trade_opened("Bob", 30))}};
  auto& client = world.client();
  world.wait_snapshot([](const ClientState& s) { return !s.players.empty(); });

  // No player with this id is in view, so the client refuses by itself. The first request the
  // script accepts is the one for BOB.
  const auto stranger = client.call(client->trade_request(0x0777));
  ASSERT_FALSE(stranger);
  EXPECT_EQ(stranger.error(), TradeError::NoSuchPlayer);
  EXPECT_TRUE(client.call(client->trade_request(BOB)));

  // The opening is held back until the request to BOB has gone through, because the same call is
  // refused as TradePending once a trade is open.
  world.server().resume("open");
  world.wait_snapshot(trade_open);
  const auto busy = client.call(client->trade_request(BOB));
  ASSERT_FALSE(busy);
  EXPECT_EQ(busy.error(), TradeError::TradePending);
  EXPECT_TRUE(world.server().finished());
}

TEST(TradeRequest, CommandsOfAnOpenTradeNeedOne) {
  SocialWorld world{{expect(party_list_request())}};
  auto& client = world.client();
  // Both calls run while the list is built, before the first check. Neither may send, since the
  // party list request is the first frame the script takes.
  for (const auto& answer : {client.call(client->trade_ok(true)), client.call(client->trade_cancel())}) {
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), TradeError::NoTradeOpen);
  }
  EXPECT_TRUE(client.call(client->party_list()));
  EXPECT_TRUE(world.server().finished());
}

// Whom a refusal names: the player in the message, else the one we asked; the player we asked
// is forgotten once a refusal names them.
struct RefusalCase {
  std::string what;
  bool we_asked = false;
  // Sent in this order; nullopt is a refusal that carries no name.
  std::vector<std::optional<std::string>> refusals;
  // The names of the expected TradeClosed events, in order. There are fewer than refusals when one
  // has nobody left to name.
  std::vector<std::string> reported;
};

TEST(TradeRefused, NamesThePlayerOfTheMessageElseTheOneWeAsked) {
  const std::vector<RefusalCase> cases{
      {"without a name: the one we asked, once", true, {std::nullopt, std::nullopt}, {"Bob"}},
      {"naming the one we asked forgets them", true, {"Bob", std::nullopt}, {"Bob"}},
      {"naming another keeps the one we asked", true, {"Carl", std::nullopt}, {"Carl", "Bob"}},
      {"nobody asked and no name: nothing", false, {std::nullopt}, {}},
      {"nobody asked, a name: that name", false, {"Carl"}, {"Carl"}},
  };
  // With Bob asked, a refusal naming Carl reports Carl and leaves Bob remembered, so the nameless
  // one after it reports Bob. Had the first named Bob, he would be forgotten and the nameless one
  // would report nothing.
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Step> steps{send(players_in_view({{BOB, "Bob"}}))};
    if (c.we_asked) steps.push_back(expect(trade_request(BOB)));
    steps.push_back(pause_until("refuse"));
    for (const auto& name : c.refusals) steps.push_back(send(trade_refused(name)));
    steps.push_back(send(trade_asked("Zed")));  // marks the end
    SocialWorld world{steps};
    auto& client = world.client();
    world.wait_snapshot([](const ClientState& s) { return !s.players.empty(); });
    if (c.we_asked) {
      ASSERT_TRUE(client.call(client->trade_request(BOB)));
    }

    world.server().resume("refuse");
    // Zed's question follows the last refusal, so when its event is there the list of TradeClosed
    // events is complete, and a surplus one shows as well as an absent one.
    client.wait_events<ClientEvent::TradeAsked>(1);
    std::vector<ClientEvent::TradeClosed> wanted;
    for (const std::string& name : c.reported) wanted.push_back({name, ClientEvent::TRADE_REFUSED});
    EXPECT_EQ(client.events_of<ClientEvent::TradeClosed>(), wanted);
    EXPECT_TRUE(world.server().finished());
  }
}

}  // namespace
}  // namespace ovrid_client::test

// A shop purchase, a warehouse visit and a trade, each started as the frame update starts them:
// a tracked task of the session record over a real client, against the scripted game server.

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>

#include "app/action/action_tasks.hpp"
#include "app/session/session.hpp"
#include "items_messages.hpp"
#include "script_file.hpp"
#include "app/session/session_fixture.hpp"
#include "session_support.hpp"
#include "kit/real_clock_timings.hpp"
#include "world_session.hpp"

namespace ovrid_gui::app {

using vocab::ActionOutcome;
using namespace vocab;

namespace {

namespace client = ovrid_client::client;
using ovrid_client::test::ScriptedServer;
using ovrid_client::test::script::ItemSpec;
using test::wait_until;

// Logs in and enters with Hero at (130, 130) of map 0 carrying 50,000 zen, a warehouse keeper one
// tile away.
constexpr std::string_view ENTRY = R"(
accept
greeting 0x1234
expect login
login-result 1
expect character-list
characters Hero:50:0x40
expect enter Hero
world-entry 0 130 130 1 50000
monsters 0x0201:240:131:131
)";

// The same id as in the monsters line of ENTRY and in the npc-talk steps the server expects.
constexpr ovrid_client::ObjectId KEEPER = 0x0201;

// Runs one session record against one scripted server per test. A test calls play first, since
// record is empty until then, then alternates act with outcome. The server's steps run in a fixed
// order, so the actions have to come in the order of the script.
class ActionFlows : public test::WithRuntime {
 protected:
  ScriptedServer server;
  std::optional<session::Session> record;

  // Plays the entry, then `script`, and brings a client in with the keeper in view.
  void play(std::string_view script) {
    // The entry and the test's own steps become one script, so the server goes from the entry to
    // the test's part without a break.
    auto steps = ovrid_testserver::parse_script(std::string{ENTRY} + std::string{script});
    ASSERT_TRUE(steps) << steps.error();
    server.script(std::move(*steps));
    auto started = client::start_client_tuned(ovrid_client::test::world_config(server.port()), runtime->executor(),
                                              {.timings = test::real_clock_timings(), .seed = 7});
    ASSERT_TRUE(started);
    record.emplace(*started, session::LoginToSave{}, runtime->executor());
    // The monsters line is the last step of ENTRY, so a monster in the snapshot means the entry
    // has been taken in and the keeper can be talked to.
    ASSERT_TRUE(wait_until([&] { return !record->client->build_snapshot()->monsters.empty(); }));
  }

  template <class Action>
  void act(Action action) {
    // The lambda holds action by reference and moves out of it, so it has to be called before act
    // returns, and only once.
    record->spawn_tracked([&](session::ClientHandle handle) { return action::run(std::move(handle), std::move(action)); });
  }

  // Takes the next outcome off the session's queue and expects it to be of the given kind. Another
  // kind is consumed too, fails the test with its variant index and gives nullopt. Each action's
  // outcome has to be read before the next one is looked for.
  template <class Outcome>
  std::optional<Outcome> outcome() {
    std::optional<ActionOutcome> posted;
    EXPECT_TRUE(wait_until([&] {
      posted = record->app_messages.try_receive();
      return posted.has_value();
    }));
    if (!posted) return std::nullopt;
    auto* wanted = posted->get_if<Outcome>();
    EXPECT_NE(wanted, nullptr) << "outcome number " << posted->value.index();
    if (!wanted) return std::nullopt;
    return std::move(*wanted);
  }

  // Closes the window and gives the number the outcome carries in left_in_box. Without an outcome
  // it gives nullopt, which differs from 0, so a comparison with 0u fails then as well.
  std::optional<std::uint64_t> close(NpcKind kind) {
    record->spawn_tracked([&](session::ClientHandle handle) {
      return action::close_npc_window(std::move(handle), std::make_shared<ovrid_client::data::ItemAttrs>(), kind);
    });
    const auto done = outcome<ActionOutcome::CloseNpcWindow>();
    if (!done) return std::nullopt;
    return done->left_in_box;
  }

  // Polls fresh snapshots until one satisfies the condition, as a state change need not be visible
  // at the moment an outcome is read.
  bool state_is(const std::function<bool(const client::ClientState&)>& wanted) {
    return wait_until([&] { return wanted(*record->client->build_snapshot()); });
  }
};

// In the script's items the first number is the slot, then come group and index: 1:6:3 is slot 1,
// group 6, index 3. Buying slot 1 is answered with 14:6:3, the same item at inventory slot 14,
// which both the outcome and the snapshot must show.
TEST_F(ActionFlows, AShopPurchase) {
  play(R"(
expect npc-talk 0x0201
shop-list 0:0:1 1:6:3
expect buy 1
bought 14:6:3
expect close-npc
)");
  act(UserAction::OpenNpcWindow{KEEPER, {NpcKind::Shop{}}});
  const auto opened = outcome<ActionOutcome::NpcWindow>();
  ASSERT_TRUE(opened);
  const client::ItemList goods{ItemSpec{.group = 0, .index = 1}.record(0), ItemSpec{.group = 6, .index = 3}.record(1)};
  EXPECT_EQ(opened->result, (NpcOpenResult{NpcOpenResult::Opened{{vocab::shop_window(goods)}}}));

  act(UserAction::Buy{1});
  const auto bought = outcome<ActionOutcome::Buy>();
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->result, (ItemSpec{.group = 6, .index = 3}.record(14)));
  EXPECT_TRUE(state_is([](const client::ClientState& state) { return state.inventory.contains(14); }));

  // The close has to come before the check on the server, because close-npc is the script's last
  // expected step.
  EXPECT_EQ(close({NpcKind::Shop{}}), 0u);
  EXPECT_TRUE(server.finished());
}

// The opened window carries only its kind; the contents are read from the snapshot, where the 700
// of warehouse-zen has to arrive as the warehouse's zen.
TEST_F(ActionFlows, AWarehouseVisit) {
  play(R"(
expect npc-talk 0x0201
warehouse-list 0:0:1 8:14:3
warehouse-zen 700 50000
expect close-warehouse
)");
  act(UserAction::OpenNpcWindow{KEEPER, {NpcKind::Warehouse{}}});
  const auto opened = outcome<ActionOutcome::NpcWindow>();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->result, (NpcOpenResult{NpcOpenResult::Opened{{vocab::NpcKind::Warehouse{}}}}));
  EXPECT_TRUE(state_is([](const client::ClientState& state) { return state.warehouse && state.warehouse->zen == 700; }));

  EXPECT_EQ(close({NpcKind::Warehouse{}}), 0u);
  // After the close the snapshot must hold no warehouse at all, not merely an empty one.
  EXPECT_TRUE(state_is([](const client::ClientState& state) { return !state.warehouse; }));
  EXPECT_TRUE(server.finished());
}

// Here the other side starts: Bob's request comes from the script without an action before it.
// Each later step waits for the state it builds on, first the asker, then the open trade, then the
// accepted zen.
TEST_F(ActionFlows, ATradeAnsweredOfferedAndConfirmed) {
  play(R"(
trade-asked Bob
expect trade-answer 1
trade-opened Bob 30
expect trade-zen 500
trade-zen-accepted
expect trade-ok 1
trade-ok-state 1
trade-result 1
)");
  ASSERT_TRUE(state_is([](const client::ClientState& state) { return state.trade_asker == "Bob"; }));
  act(UserAction::TradeAnswer{true});
  ASSERT_TRUE(outcome<ActionOutcome::Trade>());
  // The offer needs an open trade, and the answer's outcome alone does not show that trade-opened
  // has reached the snapshot.
  ASSERT_TRUE(state_is([](const client::ClientState& state) { return state.trade.has_value(); }));

  act(UserAction::TradeZen{500});
  const auto offered = outcome<ActionOutcome::Trade>();
  ASSERT_TRUE(offered);
  EXPECT_TRUE(offered->result) << offered->result.error().to_string();
  act(UserAction::TradeOk{true});
  const auto confirmed = outcome<ActionOutcome::Trade>();
  ASSERT_TRUE(confirmed);
  EXPECT_TRUE(confirmed->result);

  // The final trade-result has to clear the trade from the snapshot, beyond the confirmation
  // reporting success.
  EXPECT_TRUE(state_is([](const client::ClientState& state) { return !state.trade; }));
  EXPECT_TRUE(server.finished());
}

}  // namespace
}  // namespace ovrid_gui::app

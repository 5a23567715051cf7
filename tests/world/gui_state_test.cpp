// The interface state's own rules: what it starts from, walking permission, the ground-item
// click, the hand and the stop list, the NPC window close, the NPC classes and their names, and the trade
// follow-up on an injected clock.

#include <gtest/gtest.h>

#include "app/events/apply_events.hpp"
#include "npc/replies.hpp"
#include "world/gui_rules.hpp"
#include "world/side/side_panels.hpp"
#include "world/trade_follow_up.hpp"
#include "world/gui_fixture.hpp"
#include "tables/client_tables.hpp"

namespace ovrid_gui::world {

using npc::OpenNpcWindow;
using panels::PanelFlags;
using pending::MovePermission;
using hand::ContainerKind;
using vocab::npc_kind_of_class;
using ovrid_client::client::ClientState;
using vocab::HarmonyKind;
using vocab::Instant;
using vocab::NpcKind;
using vocab::NpcWindow;
namespace action = vocab::action;
namespace outcome = vocab::outcome;

namespace {

namespace client = ovrid_client::client;
namespace world = ovrid_client::world;
using ovrid_client::proto::msg::ItemRecord;
using ovrid_client::region::TilePos;
using test::line;
using test::nothing;
using test::red;
using test::sounds;

class GuiRules : public test::WithGui {};

// The common starting snapshot: in the world, with no trade and no boxes until a test adds them.
ClientState in_world() { return ClientState::with_status(client::ClientStatus::InWorld{}); }

TEST(GuiStateStart, TakesTheCharactersTableAndSubscribesToTheEvents) {
  auto side = ovrid_client::test::make_session_side();
  // The values differ from what an unset table leads to, so the checks on the view can tell a
  // table that was read from one that was ignored.
  config::Char table;
  table.names = false;
  table.minimap = true;
  table.skill = 9;
  GuiState gui = make_gui_state(*side.client, footsteps::grids(), "Aria", table);
  EXPECT_EQ(gui.character.name, "Aria");
  EXPECT_EQ(gui.character.table, table);
  EXPECT_EQ(gui.settings, table);
  EXPECT_FALSE(gui.view.names_shown);
  EXPECT_TRUE(gui.view.minimap_shown);
  EXPECT_EQ(gui.hunt_settings_watch.current(), hunt::HuntSettings{});
  EXPECT_EQ(gui.update.phase.phase, update::UpdatePhase::Idle);

  // Settings missing from the table fall back to names shown and minimap hidden.
  GuiState unset = make_gui_state(*side.client, footsteps::grids(), "Bors", {});
  EXPECT_TRUE(unset.view.names_shown);
  EXPECT_FALSE(unset.view.minimap_shown);

  // Events sent from now on reach the state, and the applier takes every one of them.
  for (int i = 0; i < 300; ++i) side.events.send(client::ClientEvent::Stopped{});
  // The notice waits behind 300 other events, so finding it in the log after a single call shows
  // that the applier empties the queue and does not stop after a fixed share.
  side.events.send(client::ClientEvent::Notice{"公告"});
  app::apply_world_events(unset, in_world(), ovrid_client::data::ItemAttrs{}, Instant{});
  EXPECT_FALSE(unset.link.events.try_receive());
  ASSERT_EQ(unset.log.size(), 1u);
  EXPECT_EQ(unset.log[0].text, "公告");
}

// One situation per row: the fields before `expected` are the things that can restrict the
// character, and the test builds the requests and the snapshot from them.
struct PermissionRow {
  const char* name;
  bool mix_in_flight;
  std::optional<ContainerKind> moving_from;
  bool items_in_mix_box;
  bool items_in_trainer_box;
  bool trade_open;
  MovePermission expected;
};

TEST(MovePermission, BoxesBlockEverythingATradeOnlyTheWalks) {
  // The row "mix waiting" also has a trade open and still expects Blocked, so the stronger answer
  // wins when both apply. A move out of the warehouse restricts nothing, unlike one out of the mix
  // or trainer box.
  const std::vector<PermissionRow> rows{
      {"free", false, std::nullopt, false, false, false, MovePermission::Free},
      {"trade", false, std::nullopt, false, false, true, MovePermission::TradeOpen},
      {"mix waiting", true, std::nullopt, false, false, true, MovePermission::Blocked},
      {"move from the mix box", false, ContainerKind::MixBox, false, false, false, MovePermission::Blocked},
      {"move from the trainer box", false, ContainerKind::TrainerBox, false, false, false, MovePermission::Blocked},
      {"move from the warehouse", false, ContainerKind::Warehouse, false, false, false, MovePermission::Free},
      {"items in the mix box", false, std::nullopt, true, false, false, MovePermission::Blocked},
      {"items in the trainer box", false, std::nullopt, false, true, false, MovePermission::Blocked},
  };
  auto side = ovrid_client::test::make_session_side();
  for (const PermissionRow& row : rows) {
    GuiState gui = make_gui_state(*side.client, footsteps::grids(), "Aria", {});
    gui.requests.mix_in_flight = row.mix_in_flight;
    // The move always goes to the inventory, so it is the container the item leaves that decides
    // the permission.
    if (row.moving_from) gui.requests.move_in_flight = test::move_from(*row.moving_from);
    ClientState snapshot = in_world();
    snapshot.chaos_box = world::ItemList{};  // present but empty counts as empty
    if (row.items_in_mix_box) snapshot.chaos_box->push_back(ItemRecord{.slot = 0, .group = 14, .index = 13});
    if (row.items_in_trainer_box) snapshot.trainer_box = world::ItemList{ItemRecord{.group = 13, .index = 4}};
    if (row.trade_open) snapshot.trade.emplace("Bors", 20);
    EXPECT_EQ(pending::move_permission(gui.requests, snapshot), row.expected) << row.name;
  }
}

// The character stands at 10,10 on map 3 and the item lies at item_x,10, so item_x alone sets the
// distance: 11 is within reach and 12 needs a walk.
struct PickRow {
  const char* name;
  std::uint8_t item_x;
  bool trade_open;
  bool box_full;
  bool picks_up;
  test::Effect expected;
};

TEST(WalkOrRefuse, NearItemsArePickedUpEvenInATradeFarOnesNeedAWalk) {
  // The third row has both a trade and a filled box and expects the message about the box, so a
  // change to the order of the checks shows up in the log text.
  const std::vector<PickRow> rows{
      {"next to it, trading", 11, true, false, true, nothing()},
      {"two away, trading", 12, true, false, false, line(red("正在交易，不能走动"))},
      {"two away, items in a box", 12, true, true, false, line(red("框里有物品，不能走动：请先取出物品"))},
      {"two away, nothing blocks", 12, false, false, true, nothing()},
  };
  test::expect_rows(rows, [](GuiState& gui, const PickRow& row) {
    // The marker is shown beforehand so that its fate is visible: a pick-up hides it, and a
    // refused click leaves the earlier walk marked.
    gui.view.walk_marker = {true, 40, 40};
    ClientState snapshot = in_world();
    if (row.trade_open) snapshot.trade.emplace("Bors", 20);
    if (row.box_full) snapshot.trainer_box = world::ItemList{ItemRecord{.group = 13, .index = 4}};
    const world::GroundItem item{.content = ovrid_client::proto::msg::Money{100}, .id = 77, .map = 3, .x = row.item_x,
                                 .y = 10};
    const auto pick = walk_or_refuse(gui.requests, gui.log, gui.view.walk_marker, item, TilePos(3, 10, 10), snapshot);
    EXPECT_EQ(pick, row.picks_up ? std::optional(action::PickUp{77}) : std::nullopt) << row.name;
    EXPECT_EQ(gui.view.walk_marker.shown, !row.picks_up) << row.name;
  });
}

TEST_F(GuiRules, AnItemOnAnotherMapNeedsAWalk) {
  // The item has the character's own coordinates but another map, so only the map can make it far.
  // A distance taken from x and y alone would pick it up here in spite of the trade.
  const world::GroundItem item{.content = ovrid_client::proto::msg::Money{1}, .id = 5, .map = 4, .x = 10, .y = 10};
  ClientState snapshot = in_world();
  snapshot.trade.emplace("Bors", 20);
  EXPECT_FALSE(walk_or_refuse(gui.requests, gui.log, gui.view.walk_marker, item, TilePos(3, 10, 10), snapshot));
  EXPECT_EQ(take_effect(), line(red("正在交易，不能走动")));
}

TEST_F(GuiRules, TheHandAndTheStopList) {
  EXPECT_FALSE(release_hand(gui.hands, gui.audio));
  EXPECT_EQ(take_effect(), nothing());
  gui.hands.hand = test::held_from(ContainerKind::Inventory, 20);
  // The return value tells whether something was held; the empty hand above gave false and left no
  // trace in the log or the queue.
  EXPECT_TRUE(release_hand(gui.hands, gui.audio));
  EXPECT_FALSE(gui.hands.hand);

  sound::enqueue_sound(gui.audio, "eSwing.wav");
  sound::enqueue_sound(gui.audio, "pGetItem.wav");
  // Cancelling does two things: it takes the waiting sound out of the queue and puts its name on
  // the stop list. The other queued sound must stay.
  sound::cancel_sound(gui.audio, "pGetItem.wav");
  EXPECT_EQ(gui.audio.stops, std::vector<std::string>{"pGetItem.wav"});
  EXPECT_EQ(take_effect(), sounds({"eSwing.wav"}));
}

TEST_F(GuiRules, ClosingTheNpcWindowAsksForTheCloseOfItsKind) {
  gui.panels = {true, true, true, true, true};
  // No NPC window is open, so no close request may arise, and of the five panels only the
  // inventory stays.
  cancel_selection(gui.npc_window, gui.requests.close_request, gui.panels);
  EXPECT_FALSE(gui.requests.close_request);
  EXPECT_EQ(gui.panels, PanelFlags{.inventory_open = true});

  // Type 2 becomes the Restore kind, and the six values travel unchanged from the answer into the
  // window.
  client::MixingNpcAnswer answer{2, {1, 2, 3, 4, 5, 6}};
  gui.npc_window = OpenNpcWindow{{vocab::harmony_window(answer)}, 9};
  EXPECT_EQ(gui.npc_window->window, (NpcWindow{{NpcKind::Harmony{HarmonyKind::Restore}}, {}, {1, 2, 3, 4, 5, 6}}));
  EXPECT_TRUE(npc::mix_box_open(gui.npc_window));
  EXPECT_EQ(npc::open_harmony(gui.npc_window), HarmonyKind::Restore);
  npc::close_npc_window(gui.npc_window, gui.requests.close_request);
  // The request carries the kind of the window that was open, which can no longer be read from
  // gui.npc_window once it is cleared.
  EXPECT_EQ(gui.requests.close_request, (NpcKind{NpcKind::Harmony{HarmonyKind::Restore}}));
  EXPECT_FALSE(gui.npc_window);
  EXPECT_EQ(npc::open_kind(gui.npc_window), nullptr);
  EXPECT_FALSE(npc::mix_box_open(gui.npc_window));

  gui.npc_window = OpenNpcWindow{{vocab::NpcKind::Trainer{}}, 9};
  EXPECT_TRUE(npc::window_is<NpcKind::Trainer>(gui.npc_window));
  // The trainer has a box of its own, but it does not count as a mix box, and the window has no
  // harmony kind.
  EXPECT_FALSE(npc::mix_box_open(gui.npc_window));
  EXPECT_EQ(npc::open_harmony(gui.npc_window), std::nullopt);
  npc::close_npc_window(gui.npc_window, gui.requests.close_request);
  EXPECT_EQ(gui.requests.close_request, NpcKind{NpcKind::Trainer{}});
}

TEST_F(GuiRules, TheCloseReplyCountsWhatTheBagCouldNotTake) {
  gui.requests.close_in_flight = true;
  // The reply ends the wait whatever its count. Zero writes no line, while a positive count
  // appears in the message.
  npc::on(gui.requests, gui.log, outcome::CloseNpcWindow{0});
  EXPECT_FALSE(gui.requests.close_in_flight);
  EXPECT_EQ(take_effect(), nothing());
  npc::on(gui.requests, gui.log, outcome::CloseNpcWindow{3});
  EXPECT_EQ(take_effect(), line(red("背包放不下框里的 3 件物品，服务器已放回背包，重新登录后可见")));
}

TEST(NpcKindOfClass, ServiceNpcsByClass) {
  // Different classes can share a kind, as 230 and 246 are both shops. A class without a service
  // gives an empty result and not a default kind, so callers must check it.
  const std::vector<std::pair<std::uint16_t, std::optional<NpcKind>>> rows{
      {226, NpcKind{NpcKind::Trainer{}}},
      {240, NpcKind{NpcKind::Warehouse{}}},
      {238, NpcKind{NpcKind::ChaosMachine{}}},
      {368, NpcKind{NpcKind::Harmony{HarmonyKind::Refinery}}},
      {370, NpcKind{NpcKind::Harmony{HarmonyKind::Restore}}},
      {230, NpcKind{NpcKind::Shop{}}},
      {246, NpcKind{NpcKind::Shop{}}},
      {231, std::nullopt},
      {0, std::nullopt},
  };
  for (const auto& [npc_class, kind] : rows) EXPECT_EQ(npc_kind_of_class(npc_class), kind) << npc_class;
}

TEST(NpcNames, TheWindowsNameTheirNpcAsTheWorldLabelsIt) {
  // Shops are left out because a single kind stands for many classes with names of their own; they
  // get the general name checked at the end.
  const std::pair<std::uint16_t, NpcKind> rows[] = {
      {226, NpcKind{NpcKind::Trainer{}}},
      {240, NpcKind{NpcKind::Warehouse{}}},
      {238, NpcKind{NpcKind::ChaosMachine{}}},
      {368, NpcKind{NpcKind::Harmony{HarmonyKind::Refinery}}},
      {369, NpcKind{NpcKind::Harmony{HarmonyKind::Strengthening}}},
      {370, NpcKind{NpcKind::Harmony{HarmonyKind::Restore}}},
  };
  for (const auto& [npc_class, kind] : rows) {
    const auto* info = tables::built_in_client_tables().monster_table->find(npc_class);
    // Ends the test when the table lacks the class, since the next line reads through the pointer.
    ASSERT_NE(info, nullptr) << npc_class;
    EXPECT_EQ(npc_names(kind).npc, info->name) << npc_class;
  }
  EXPECT_EQ(npc_names(NpcKind{NpcKind::Warehouse{}}).window, "仓库");
  EXPECT_EQ(npc_names(NpcKind{NpcKind::Shop{}}).npc, "商人") << "shops have many keepers";
}

// Feeds sync_trade with made-up snapshots and times, so the settle time can be checked to the
// millisecond without waiting.
class TradeFollowUp : public test::WithGui {
 protected:
  using Clock = std::chrono::steady_clock;
  // An hour past the clock's epoch, so a time taken from t0 cannot be mistaken for a default time
  // point.
  const Clock::time_point t0 = Clock::time_point{} + std::chrono::hours(1);

  // A snapshot with a running trade. The partner counts as in view when the player list holds the
  // name the trade was opened with, so both must read "Bors".
  static ClientState trading(world::TradeOffer offer, bool partner_in_view) {
    ClientState snapshot = in_world();
    snapshot.trade.emplace("Bors", 20);
    snapshot.trade->their_offer = std::move(offer);
    if (partner_in_view) snapshot.players.push_back(world::Player{.name = "Bors", .id = 4});
    return snapshot;
  }
  // Two offers made here differ in the item's level alone, the smallest change that still has to
  // count as a new offer.
  static world::TradeOffer offer(std::uint8_t level) {
    return {{0, ItemRecord{.slot = 0, .group = 0, .index = 3, .level = level}}};
  }
};

TEST_F(TradeFollowUp, TheFirstFrameOpensTheInventoryAndClosesTheRest) {
  // The panels start as the exact reverse of the expected result, and partner_zen holds a leftover
  // from an earlier trade, so the test sees each part of the reset.
  gui.panels = {false, true, true, true, true};
  gui.npc_window = OpenNpcWindow{{vocab::NpcKind::Warehouse{}}, 2};
  gui.trade.partner_zen = 99;
  // False means that the trade need not be cancelled; the changes to the panels and the trade
  // state happen all the same.
  EXPECT_FALSE(sync_trade(gui, trading({}, true), t0));
  EXPECT_TRUE(gui.trade.trade_started);
  EXPECT_EQ(gui.panels, PanelFlags{.inventory_open = true});
  EXPECT_EQ(gui.requests.close_request, NpcKind{NpcKind::Warehouse{}});
  EXPECT_EQ(gui.trade.partner_zen, 0u);
}

TEST_F(TradeFollowUp, AChangedOfferRestartsTheSettleTimeAnEqualOneDoesNot) {
  using std::chrono::milliseconds;
  (void)sync_trade(gui, trading(offer(1), true), t0);
  // An offer settles 3000 ms after its last change, with the limit itself included. The equal
  // offer at 2000 leaves that at 3000, the new level at 2500 moves it to 5500, and the zen at 6000
  // moves it to 9000.
  EXPECT_FALSE(trade::trade_settled(gui.trade, gui.hands, gui.requests, t0 + milliseconds(2999)));
  EXPECT_TRUE(trade::trade_settled(gui.trade, gui.hands, gui.requests, t0 + milliseconds(3000)));
  (void)sync_trade(gui, trading(offer(1), true), t0 + milliseconds(2000));
  EXPECT_TRUE(trade::trade_settled(gui.trade, gui.hands, gui.requests, t0 + milliseconds(3000)));
  (void)sync_trade(gui, trading(offer(2), true), t0 + milliseconds(2500));
  EXPECT_FALSE(trade::trade_settled(gui.trade, gui.hands, gui.requests, t0 + milliseconds(5499)));
  EXPECT_TRUE(trade::trade_settled(gui.trade, gui.hands, gui.requests, t0 + milliseconds(5500)));
  // The items stay the same and only the partner's zen changes, which must restart the time as
  // well.
  ClientState zen_changed = trading(offer(2), true);
  zen_changed.trade->their_zen = 10;
  (void)sync_trade(gui, zen_changed, t0 + milliseconds(6000));
  EXPECT_FALSE(trade::trade_settled(gui.trade, gui.hands, gui.requests, t0 + milliseconds(8999)));
  // Nothing on the pointer and nothing moving, or no confirmation at all.
  gui.hands.hand = test::held_from(ContainerKind::Inventory, 13);
  EXPECT_FALSE(trade::trade_settled(gui.trade, gui.hands, gui.requests, t0 + std::chrono::hours(1)));
  gui.hands.hand.reset();
  // The hand is empty again, so the move still waiting for its answer is the sole obstacle. An
  // hour has passed, so time cannot be the reason.
  gui.requests.move_in_flight = test::move_from(ContainerKind::OwnTrade);
  EXPECT_FALSE(trade::trade_settled(gui.trade, gui.hands, gui.requests, t0 + std::chrono::hours(1)));
}

TEST_F(TradeFollowUp, TheTradeWindowOffersItsConfirmationOnceSettled) {
  using std::chrono::milliseconds;
  const ClientState snapshot = trading(offer(1), true);
  (void)sync_trade(gui, snapshot, t0);
  // Follows the flag along its whole path: sync_trade notes when the offer changed, mix_inputs
  // turns gui and the time into inputs, and evaluate gives the trade_confirm that the button
  // reads.
  const auto confirm = [&](Instant now) {
    return mix::evaluate(snapshot, side::mix_inputs(snapshot, gui, now), items::built_in_item_values()).trade_confirm;
  };
  EXPECT_FALSE(confirm(t0 + milliseconds(2999)));
  EXPECT_TRUE(confirm(t0 + milliseconds(3000)));
  // The confirmation is worked out anew on each call, so picking up an item withdraws it at a time
  // when it was already offered.
  gui.hands.hand = test::held_from(ContainerKind::Inventory, 13);
  EXPECT_FALSE(confirm(t0 + milliseconds(3000)));
}

TEST_F(TradeFollowUp, APartnerWhoWalkedOffCancelsOnlyIfOnceSeen) {
  // The partner may be missing from the player list when a trade starts. Absence counts only after
  // a frame in which they were seen; without that rule such a trade would be cancelled at once.
  EXPECT_FALSE(sync_trade(gui, trading({}, false), t0));
  EXPECT_FALSE(sync_trade(gui, trading({}, false), t0));
  EXPECT_EQ(take_effect(), nothing());
  EXPECT_FALSE(sync_trade(gui, trading({}, true), t0));
  EXPECT_TRUE(sync_trade(gui, trading({}, false), t0));
  EXPECT_EQ(take_effect(), line(red("Bors 走开了，交易取消")));
  // sync_trade returned true but the test sets this time itself, in the caller's place. Once it is
  // set, the partner's absence gives no second cancel and no second line.
  gui.trade.cancel_sent_at = t0;
  EXPECT_FALSE(sync_trade(gui, trading({}, false), t0));
  EXPECT_EQ(take_effect(), nothing());

  // The trade ends: everything of it is forgotten.
  gui.trade.request_name = "Bors";
  gui.trade.window_text = "等待";
  // A snapshot without a trade is the signal for the end. A leftover partner_seen or
  // cancel_sent_at would carry over and upset the absence check of the next trade.
  EXPECT_FALSE(sync_trade(gui, in_world(), t0));
  EXPECT_FALSE(gui.trade.trade_started || gui.trade.partner_seen);
  EXPECT_FALSE(gui.trade.cancel_sent_at || gui.trade.offer_changed_at || gui.trade.window_text ||
               gui.trade.request_name);
}

}  // namespace
}  // namespace ovrid_gui::world

// The frame's bookkeeping around its action over the interface state: the window sounds, the
// trade that keeps the inventory open and its cancel at most once in 3 s, the list requests as
// the windows open, Space on the nearest ground item, the move command while moving is blocked,
// and the choice among the frame's candidates.

#include <gtest/gtest.h>

#include "world/gui_fixture.hpp"
#include "world/show/window_bookkeeping.hpp"

namespace ovrid_gui::world::show {
namespace {

namespace action = vocab::action;
namespace client = ovrid_client::client;
using ovrid_client::proto::msg::ItemRecord;
using ovrid_client::ObjectId;
using ovrid_client::region::TilePos;
using std::chrono::milliseconds;
using test::line;
using test::nothing;
using test::red;
using test::sounds;

// Wraps one action as the optional UserAction the checked functions return, so one EXPECT_EQ
// covers both whether something is sent and what.
template <class T>
std::optional<vocab::UserAction> act(T chosen) {
  return vocab::UserAction{std::move(chosen)};
}

ClientState in_world() { return ClientState::with_status(client::ClientStatus::InWorld{}); }

class Bookkeeping : public test::WithGui {
 protected:
  ClientState snapshot = in_world();
  world::Instant now = world::Instant{} + std::chrono::hours(1);
};

TEST_F(Bookkeeping, TheWindowSoundsPlayOncePerChangeOfTheOpenSet) {
  window_sounds(gui);
  EXPECT_EQ(take_effect(), nothing());

  // Opened and closed within one frame: no change.
  gui.panels.inventory_open = true;
  gui.panels.inventory_open = false;
  // window_sounds compares the set open now with the one remembered at its last call, so what
  // happened in between leaves no trace.
  window_sounds(gui);
  EXPECT_EQ(take_effect(), nothing());

  // Two windows opening in one frame still give one pair of sounds, not a pair each.
  gui.panels.inventory_open = true;
  gui.world_view.move_list_open = true;
  window_sounds(gui);
  EXPECT_EQ(take_effect(), sounds({"iButtonClick.wav", "iCreateWindow.wav"}));
  window_sounds(gui);
  EXPECT_EQ(take_effect(), nothing());

  // An NPC dialog and the trade count too.
  gui.effects.events.square_event.entry_open = true;
  window_sounds(gui);
  EXPECT_EQ(take_effect(), sounds({"iButtonClick.wav", "iCreateWindow.wav"}));
  gui.trade.trade_started = true;
  window_sounds(gui);
  // The four flags set are the inventory, the move list, the Square's entry and the trade, all
  // opened above; the next call compares with this set.
  EXPECT_EQ(gui.screen.last_windows, (world::WindowSet{true, true, true, false, false, true, false, false}));
}

TEST_F(Bookkeeping, ClosingTheInventoryInATradeReopensItAndCancelsAtMostOnceIn3Seconds) {
  gui.trade.trade_started = true;
  gui.panels.inventory_open = true;
  EXPECT_FALSE(keep_inventory_in_trade(gui));

  // Closing the bag during a trade is taken as a wish to cancel: the window comes back, and the
  // returned true goes on to trade_cancel, which applies the time limit and notes when it sent.
  gui.panels.inventory_open = false;
  const bool asked = keep_inventory_in_trade(gui);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(gui.panels.inventory_open);
  EXPECT_EQ(trade_cancel(gui, asked, now), act(action::TradeCancel{}));
  EXPECT_EQ(gui.trade.cancel_sent_at, now);

  // The limit counts from the last cancel sent, and a try that was held back does not restart it:
  // 2999 ms is too early, yet 3000 ms passes only 1 ms later.
  EXPECT_EQ(trade_cancel(gui, true, now + milliseconds(2999)), std::nullopt);
  EXPECT_EQ(trade_cancel(gui, true, now + milliseconds(3000)), act(action::TradeCancel{}));
  EXPECT_EQ(trade_cancel(gui, false, now + std::chrono::seconds(10)), std::nullopt);

  // More than 3 s have passed and the cancel is asked for, so it is the missing trade that holds
  // it back.
  gui.trade.trade_started = false;
  EXPECT_EQ(trade_cancel(gui, true, now + std::chrono::seconds(20)), std::nullopt);
}

TEST_F(Bookkeeping, TheGuildMembersAreAskedForAsTheWindowOpensAndAgainWhenTheGuildChanges) {
  // Status 0 already means being in a guild.
  snapshot.guild_status = 0;
  snapshot.guild_number = 7;
  EXPECT_EQ(list_request(gui, snapshot, false), std::nullopt);
  gui.panels.guild_open = true;
  EXPECT_EQ(list_request(gui, snapshot, false), act(action::GuildMembers{}));
  // No window_sounds runs in between, so list_request itself remembers the guild it asked for: 7
  // is not asked for twice, while 8 is new.
  EXPECT_EQ(list_request(gui, snapshot, false), std::nullopt);
  snapshot.guild_number = 8;
  EXPECT_EQ(list_request(gui, snapshot, false), act(action::GuildMembers{}));
  // The party list comes first.
  snapshot.guild_number = 9;
  // Guild 9 is new, so its members are due as well, but one call returns one action.
  EXPECT_EQ(list_request(gui, snapshot, true), act(action::PartyList{}));
}

TEST_F(Bookkeeping, TheFriendListIsAskedForOnlyWhenNotLoadedAndTheLettersOnTheirTab) {
  gui.panels.friends_open = true;
  // The request depends on the window missing from the set that window_sounds remembers, so in a
  // frame list_request has to run before window_sounds or the opening goes unnoticed.
  EXPECT_EQ(list_request(gui, snapshot, false), act(action::FriendList{}));
  window_sounds(gui);  // the window is now in the remembered set
  EXPECT_EQ(list_request(gui, snapshot, false), std::nullopt);

  // An empty list counts as loaded, unlike the absent one above.
  snapshot.friends = std::vector<ovrid_client::world::Friend>{};
  gui.social.letters_tab = friends::MAIL_TAB;
  EXPECT_EQ(list_request(gui, snapshot, false), act(action::LetterList{}));
  EXPECT_EQ(list_request(gui, snapshot, false), std::nullopt);
}

struct PickUpRow {
  const char* name;
  std::vector<std::pair<std::uint8_t, std::uint8_t>> items;  // tiles, ids 1, 2, ...
  bool trading;
  std::optional<ObjectId> picked;
  bool refused;
  test::Effect expected;
};

// Seen from (10, 10), the item at (13, 10) is 3 tiles off and the one at (11, 11) is nearer, so id
// 2 wins; (12, 10) and (10, 12) are both 2 off, so the first stays. In a trade one tile needs no
// walk, but three do.
TEST(PickUpKey, TheNearestItemEarlierOnATieAndAWalkOnlyWhileMovingIsFree) {
  const std::vector<PickUpRow> rows{
      {"the nearer of two", {{13, 10}, {11, 11}}, false, 2, false, nothing()},
      {"a tie keeps the first", {{12, 10}, {10, 12}}, false, 1, false, nothing()},
      {"one tile away in a trade", {{11, 10}}, true, 1, false, nothing()},
      {"three away in a trade", {{13, 10}}, true, std::nullopt, true, line(red("正在交易，不能走动"))},
      {"three away, free", {{13, 10}}, false, 1, false, nothing()},
  };
  test::expect_rows(rows, [](world::GuiState& gui, const PickUpRow& row) {
    ClientState snapshot = in_world();
    if (row.trading) snapshot.trade.emplace("Bors", 20);
    ObjectId id = 1;
    for (const auto& [x, y] : row.items) {
      snapshot.ground_items.push_back(
          {.content = ovrid_client::proto::msg::Money{5}, .id = id++, .map = 3, .x = x, .y = y});
    }
    // Shown beforehand, so the row can tell a pick-up, which clears the marker, from a refusal,
    // which leaves it.
    gui.view.walk_marker = {true, 1, 1};
    const PickUpChoice choice = pick_up_nearest(gui, snapshot, TilePos(3, 10, 10));
    EXPECT_EQ(choice.action, row.picked ? act(action::PickUp{*row.picked}) : std::nullopt) << row.name;
    EXPECT_EQ(choice.refused, row.refused) << row.name;
    EXPECT_EQ(gui.view.walk_marker.shown, row.refused) << row.name;
  });
}

bool moves(std::string_view line) { return line.starts_with("/move"); }

TEST_F(Bookkeeping, AMoveCommandIsDroppedWhileABoxHoldsItemsAnOrdinaryLineGoes) {
  snapshot.trainer_box = ovrid_client::world::ItemList{ItemRecord{.group = 13, .index = 4}};
  EXPECT_EQ(refuse_move_command(gui, snapshot, act(action::Say{"/move lorencia"}), moves), std::nullopt);
  EXPECT_EQ(take_effect(), line(red("框里有物品，不能传送：请先取出物品")));
  // The box is still full here, so it is the text of the line that lets it through.
  EXPECT_EQ(refuse_move_command(gui, snapshot, act(action::Say{"hello"}), moves), act(action::Say{"hello"}));
  snapshot.trainer_box.reset();
  snapshot.trade.emplace("Bors", 20);
  EXPECT_EQ(refuse_move_command(gui, snapshot, act(action::Say{"/move x"}), moves), std::nullopt);
  EXPECT_EQ(take_effect(), line(red("正在交易，不能传送")));
  snapshot.trade.reset();
  EXPECT_EQ(refuse_move_command(gui, snapshot, act(action::Say{"/move x"}), moves), act(action::Say{"/move x"}));
}

TEST(FramesChoice, ALaterCandidateReplacesTheKeptOneAndADropClearsIt) {
  ActionChoice choice;
  choice.offer(std::nullopt);
  EXPECT_FALSE(choice.kept());
  choice.offer(act(action::PartyList{}));
  // A step with no candidate leaves the kept action alone; clearing it takes drop or take.
  choice.offer(std::nullopt);
  EXPECT_EQ(choice.kept(), act(action::PartyList{}));
  choice.offer(act(action::ToggleAutoHunt{}));
  EXPECT_EQ(choice.kept(), act(action::ToggleAutoHunt{}));
  choice.drop();
  EXPECT_FALSE(choice.kept());
  choice.offer(act(action::PickUp{3}));
  // take hands the action out and empties the choice, so the same action cannot be taken twice.
  EXPECT_EQ(choice.take(), act(action::PickUp{3}));
  EXPECT_FALSE(choice.kept());
}

}  // namespace
}  // namespace ovrid_gui::world::show

// The side panels' click areas over a scripted frame: which areas exist, what a click changes in
// the interface state and which single action the frame leaves with.

#include <gtest/gtest.h>

#include "world/gui_fixture.hpp"
#include "world/buttons/scripted_clicks.hpp"
#include "world/buttons/show_panel_buttons.hpp"

namespace ovrid_gui::world::buttons {
namespace {

using vocab::UserAction;
using ovrid_client::client::OwnCharacter;

using test::ScriptedClicks;

// Drives show_panel_buttons with clicks chosen by id. The window flags decide which panels the
// layout contains, while gui holds the state that clicks change, and run does not derive one from
// the other. A test that opens a panel therefore sets both.
class PanelButtons : public test::WithGui {
 protected:
  PanelButtons() {
    OwnCharacter own;
    own.zen = 10'000;
    snapshot.own_character = own;
  }
  // Lays out a 1280 by 720 screen from the current flags and runs one frame. The click source
  // keeps its recorded areas and tips between calls, so a check that an area is absent must come
  // before a run that lays it.
  PanelButtonsResult run(ScriptedClicks& clicks, std::span<const PartyButton> party = {},
                         std::span<const StatButton> stats = {}) {
    const ScreenLayout layout = panel_layout(window_flags.packed(), {0, 0, 1280, 720});
    return show_panel_buttons(clicks, {layout, snapshot, mix, harmony, party, stats}, gui);
  }
  // Opens the inventory together with the NPC window, in the state and in the flags, as the tests
  // for both close boxes need.
  void open_npc(vocab::NpcWindow window) {
    gui.panels.inventory_open = true;
    gui.npc_window = npc::OpenNpcWindow{std::move(window), 300};
    window_flags.inventory = true;
    window_flags.npc_kind = 1;
  }

  ovrid_client::client::ClientState snapshot;
  mix::MixState mix;
  // With this value the mix button acts on the goblin's match and goblin_button, not on
  // gem_button.
  std::uint8_t harmony = GOBLIN_BOX;
  WindowFlags window_flags;
};

TEST_F(PanelButtons, ClosingTheInventoryClosesTheShopButNotTheSidePanels) {
  open_npc({vocab::shop_window({})});
  gui.panels.party_open = window_flags.party = true;
  // Closing the inventory also drops the NPC window and leaves a close request behind, while the
  // party panel, which does not depend on it, stays open.
  ScriptedClicks clicks{{"inventory-close"}};
  const PanelButtonsResult result = run(clicks);
  EXPECT_FALSE(result.action);
  EXPECT_FALSE(gui.panels.inventory_open);
  EXPECT_FALSE(gui.npc_window);
  EXPECT_TRUE(gui.requests.close_request);
  EXPECT_TRUE(gui.panels.party_open);
}

TEST_F(PanelButtons, TheNpcCloseBoxCancelsAnOpenTradeInstead) {
  open_npc({vocab::NpcKind::Warehouse{}});
  // With a trade running, the close box just reports trade_cancel and leaves the window standing.
  // Once the trade flag is off, the same click closes the window.
  gui.trade.trade_started = true;
  ScriptedClicks clicks{{"npc-close"}};
  EXPECT_TRUE(run(clicks).trade_cancel);
  EXPECT_TRUE(gui.npc_window);
  gui.trade.trade_started = false;
  EXPECT_FALSE(run(clicks).trade_cancel);
  EXPECT_FALSE(gui.npc_window);
}

TEST_F(PanelButtons, TradeZenStartsFromTheOfferAndConfirmNeedsTheFlag) {
  window_flags.trade = true;
  window_flags.npc_kind = 1;
  snapshot.trade.emplace("Bo", 40);
  snapshot.trade->our_zen = 2500;
  ScriptedClicks clicks{{"trade-zen", "trade-ok"}};
  PanelButtonsResult result = run(clicks);
  EXPECT_EQ(result.trade_zen, "2500");
  EXPECT_FALSE(result.action);  // the offers changed too recently
  // Two ids are scripted but a single click sound is queued: while the confirmation is withheld,
  // trade-ok neither acts nor sounds.
  EXPECT_EQ(take_effect(), test::sounds({"iButtonClick.wav"}));
  mix.trade_confirm = true;
  result = run(clicks);
  EXPECT_EQ(result.action->value, UserAction::Variant{vocab::action::TradeOk{true}});
}

TEST_F(PanelButtons, GuildLeaveExistsOnlyInAGuild) {
  gui.panels.guild_open = window_flags.guild = true;
  ScriptedClicks clicks{{"guild-leave"}};
  (void)run(clicks);
  // The absence is checked before the second run, because the recorded ids are never cleared.
  // Status 0 then makes the area appear.
  EXPECT_FALSE(clicks.laid.contains("guild-leave"));
  EXPECT_FALSE(gui.social.guild_leave_asked);
  snapshot.guild_status = 0;
  (void)run(clicks);
  EXPECT_TRUE(gui.social.guild_leave_asked);
}

TEST_F(PanelButtons, SocialCloseBoxesAndFriendsTabs) {
  gui.panels.friends_open = window_flags.friends = true;
  // Both clicks fall in one frame. The tab is handled first, so button 1 already means ReadLetter
  // and not DeleteFriend.
  ScriptedClicks mail{{"friends-tab/1", "friends-button/1"}};
  PanelButtonsResult result = run(mail);
  EXPECT_TRUE(gui.social.letters_tab);
  EXPECT_EQ(result.friends_button, FriendsButton::ReadLetter);
  ScriptedClicks close{{"friends-close"}};
  (void)run(close);
  EXPECT_FALSE(gui.panels.friends_open);
}

TEST_F(PanelButtons, PartyRowsLeaveOrKickWithTheirTips) {
  gui.panels.party_open = window_flags.party = true;
  // The flag marks the row whose button leaves the party; the other row kicks the member it names.
  // The first row's id carries no suffix because ScriptedClicks adds an index only when it is not
  // zero.
  const PartyButton rows[] = {{{0, 0, 240, 28}, true, "Aria"}, {{0, 28, 240, 56}, false, "Bo"}};
  ScriptedClicks kick{{"party-leave/1"}};
  EXPECT_EQ(run(kick, rows).action->value, UserAction::Variant{vocab::action::KickPartyMember{"Bo"}});
  EXPECT_EQ(kick.tips, (std::vector<std::string>{"退出队伍", "请出队伍"}));
  ScriptedClicks leave{{"party-leave"}};
  EXPECT_EQ(run(leave, rows).action->value, UserAction::Variant{vocab::action::LeaveParty{}});
}

TEST_F(PanelButtons, StatButtonsOnlyWithPointsAndNoRequestWaiting) {
  gui.panels.character_open = window_flags.character = true;
  // The id carries the stat's number and not its position in this array: the second entry is
  // "add-point/3", and the action sends 3.
  const StatButton stats[] = {{0, {10, 10, 30, 30}}, {3, {10, 40, 30, 60}}};
  ScriptedClicks clicks{{"add-point/3"}};
  EXPECT_FALSE(run(clicks, {}, stats).action);  // no free points
  EXPECT_FALSE(clicks.laid.contains("add-point/3"));
  snapshot.own_character->free_points = 5;
  EXPECT_EQ(run(clicks, {}, stats).action->value, UserAction::Variant{vocab::action::AddPoint{3}});
  // This flag is set by the click itself and holds back further points, so the last run yields
  // nothing although free_points is still 5.
  EXPECT_TRUE(gui.requests.add_point_in_flight);
  EXPECT_EQ(take_effect(), test::sounds({"iButtonClick.wav"}));
  EXPECT_FALSE(run(clicks, {}, stats).action);  // the first point's answer is awaited
}

TEST_F(PanelButtons, TrainerRestoreAreaNeedsAHurtMerleWithinTheZen) {
  open_npc({vocab::NpcKind::Trainer{}});
  ScriptedClicks clicks{{"restore"}};
  mix.merle = mix::MerleRestore{.cost = 100, .life = FULL_MERLE_LIFE};
  EXPECT_FALSE(run(clicks).action);
  EXPECT_FALSE(clicks.laid.contains("restore"));
  // One zen more than the 10'000 the fixture gives the character; the equal cost set next is
  // accepted.
  mix.merle = mix::MerleRestore{.cost = 10'001, .life = 3};
  EXPECT_FALSE(run(clicks).action);
  mix.merle->cost = 10'000;
  EXPECT_EQ(run(clicks).action->value, UserAction::Variant{vocab::action::RestorePets{}});
}

TEST_F(PanelButtons, ALaterButtonsActionWins) {
  open_npc({vocab::NpcKind::ChaosMachine{}});
  gui.panels.party_open = window_flags.party = true;
  const PartyButton rows[] = {{{0, 0, 240, 28}, true, "Aria"}};
  mix.goblin = {.status = mix::MixStatus::Matched, .mix_number = 4};
  mix.goblin_button = mix::ButtonState::Ready;
  // Both buttons are clicked in one frame but the result holds one action. The party button comes
  // first and the mix button replaces its LeaveParty, so the order of the panels decides which is
  // sent.
  ScriptedClicks clicks{{"party-leave", "mix"}};
  EXPECT_EQ(run(clicks, rows).action->value, UserAction::Variant{vocab::action::ChaosMix{4}});
  EXPECT_TRUE(gui.requests.mix_in_flight);
}

}  // namespace
}  // namespace ovrid_gui::world::buttons

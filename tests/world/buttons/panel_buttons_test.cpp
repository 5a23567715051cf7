// The painted buttons of the side panels: where they lie and when a click on one acts.

#include <gtest/gtest.h>

#include "world/buttons/panel_buttons.hpp"

namespace ovrid_gui::world::buttons {
namespace {

using mix::ButtonState;
using paint::Rect;

// The panel is 240 by 500 and lies off the origin, so a place computed without the panel's own
// left, top or bottom fails the comparisons.
const Rect PANEL{100, 50, 340, 550};

TEST(PanelButtonPlaces, BottomRowCloseBoxAndBoxButtons) {
  // The box is 24 points square and 8 in from the left and bottom edges: 100 + 8 = 108 and 550 - 8
  // = 542.
  EXPECT_EQ(close_box(PANEL), (Rect{108, 518, 132, 542}));
  // The 56 is made of the 8 point margins at both sides, the 24 point close box and two gaps of 8.
  // The pair therefore runs from 140 to 332 and never covers the close box.
  const auto [left, right] = bottom_pair(PANEL);  // (240 - 56) / 2 = 92 wide
  EXPECT_EQ(left, (Rect{140, 518, 232, 542}));
  EXPECT_EQ(right, (Rect{240, 518, 332, 542}));
  const auto tabs = friends_tab_rects(PANEL);
  EXPECT_EQ(tabs[0], (Rect{108, 88, 220, 112}));
  EXPECT_EQ(tabs[1], (Rect{220, 88, 332, 112}));
  // The three buttons share the same span of 192 points as the bottom pair; two gaps of 4 leave
  // the 184 that is divided.
  const auto buttons = friends_button_rects(PANEL);  // 184 / 3 wide, 4 apart
  EXPECT_FLOAT_EQ(buttons[0].left, 140);
  EXPECT_FLOAT_EQ(buttons[1].left, 140 + 184.0f / 3 + 4);
  EXPECT_FLOAT_EQ(buttons[2].right, 140 + 3 * 184.0f / 3 + 8);
  EXPECT_EQ(guild_leave_rect(PANEL), (Rect{236, 518, 332, 542}));
  // This one takes the member's row and not the panel: a 20 point square, 4 in from the right, top
  // and bottom of a row 28 high.
  EXPECT_EQ(party_button_rect({100, 80, 340, 108}), (Rect{316, 84, 336, 104}));
  EXPECT_EQ(restore_rect(PANEL), (Rect{260, 120, 332, 148}));
  EXPECT_EQ(revive_rect(PANEL), (Rect{108, 388, 332, 416}));
  EXPECT_EQ(npc_box_button_rect(PANEL), (Rect{108, 276, 332, 304}));
}

// The same three places serve both tabs, so an index means nothing without the tab flag:
// WriteLetter is index 2 among the friends and index 0 in the mail.
TEST(FriendsButtons, TheMailTabShiftsTheKinds) {
  EXPECT_EQ(friends_button(false, 0), FriendsButton::AddFriend);
  EXPECT_EQ(friends_button(false, 1), FriendsButton::DeleteFriend);
  EXPECT_EQ(friends_button(false, 2), FriendsButton::WriteLetter);
  EXPECT_EQ(friends_button(true, 0), FriendsButton::WriteLetter);
  EXPECT_EQ(friends_button(true, 1), FriendsButton::ReadLetter);
  EXPECT_EQ(friends_button(true, 2), FriendsButton::DeleteLetter);
}

TEST(TradeButtons, ZenStartsWithTheOfferAndConfirmFlipsOurSide) {
  EXPECT_EQ(trade_zen_start(0), "");
  EXPECT_EQ(trade_zen_start(12345), "12345");
  mix::MixState mix;
  // The result stays empty until trade_confirm is set. The second argument is our present
  // confirmation and the action carries its opposite, so a second press takes the confirmation
  // back.
  EXPECT_FALSE(trade_ok_action(mix, false));
  mix.trade_confirm = true;
  EXPECT_EQ(trade_ok_action(mix, false)->value, vocab::UserAction::Variant{vocab::action::TradeOk{true}});
  EXPECT_EQ(trade_ok_action(mix, true)->value, vocab::UserAction::Variant{vocab::action::TradeOk{false}});
}

TEST(SocialButtons, GuildLeaveOnlyInAGuildAndPartyTips) {
  EXPECT_FALSE(guild_leave_shown(ovrid_client::world::NO_GUILD));
  // Status 0 belongs to a guild member, so the test must compare with NO_GUILD and not treat zero
  // as "no guild".
  EXPECT_TRUE(guild_leave_shown(0));
  EXPECT_TRUE(guild_leave_shown(1));
  EXPECT_EQ(party_button_tip(true), "退出队伍");
  EXPECT_EQ(party_button_tip(false), "请出队伍");
}

TEST(TrainerButtons, RestoreNeedsAHurtMerleAndTheMoney) {
  struct Case {
    std::optional<mix::MerleRestore> merle;
    std::uint32_t zen;
    bool offered;
  };
  // The price may use up the whole purse: 132'800 zen pays for a cost of 132'800, while one zen
  // less does not. A life of 254 still counts as hurt.
  const Case cases[] = {
      {std::nullopt, 1'000'000, false},
      {mix::MerleRestore{.cost = 0, .life = FULL_MERLE_LIFE}, 1'000'000, false},  // full life, whatever the zen
      {mix::MerleRestore{.cost = 132'800, .life = 0}, 132'799, false},
      {mix::MerleRestore{.cost = 132'800, .life = 0}, 132'800, true},
      {mix::MerleRestore{.cost = 5'000, .life = 254}, 5'000, true},
  };
  for (const Case& c : cases) {
    mix::MixState mix;
    mix.merle = c.merle;
    EXPECT_EQ(restore_offered(mix, c.zen), c.offered) << c.zen;
  }
}

TEST(TrainerButtons, ReviveSendsTheCombinationPlusThirteenWhileReady) {
  struct Case {
    std::uint8_t combination;
    ButtonState state;
    std::optional<std::uint8_t> sent;
  };
  // The sent number is the combination plus 13, so 0 becomes 13 and 1 becomes 14. NO_REVIVE sends
  // nothing even while the button is ready, and a working or finished button sends nothing even
  // with a valid combination.
  const Case cases[] = {{0, ButtonState::Ready, 13},
                        {1, ButtonState::Ready, 14},
                        {mix::NO_REVIVE, ButtonState::Ready, std::nullopt},
                        {0, ButtonState::Working, std::nullopt},
                        {1, ButtonState::Done, std::nullopt}};
  for (const Case& c : cases) {
    mix::MixState mix;
    mix.revive = c.combination;
    mix.revive_button = c.state;
    const auto action = revive_action(mix);
    // A mismatch ends the test here, so the action below is not read when it is empty.
    ASSERT_EQ(action.has_value(), c.sent.has_value()) << int(c.combination);
    if (c.sent) {
      EXPECT_EQ(action->value, vocab::UserAction::Variant{vocab::action::RevivePet{*c.sent}});
    }
  }
}

TEST(NpcBoxButton, GoblinMixesItsMatchAndGemHousesRefine) {
  mix::MixState mix;
  mix.goblin.status = mix::MixStatus::Matched;
  mix.goblin.mix_number = 7;
  mix.goblin_button = ButtonState::Ready;
  mix.gem_button = ButtonState::NotPossible;
  EXPECT_EQ(npc_box_action(mix, GOBLIN_BOX)->value, vocab::UserAction::Variant{vocab::action::ChaosMix{7}});
  // A gem house looks only at its own button.
  EXPECT_FALSE(npc_box_action(mix, 1));
  mix.gem_button = ButtonState::Ready;
  // The goblin's match still holds number 7, so the 35 shows that a gem house does not take its
  // number from that match.
  EXPECT_EQ(npc_box_action(mix, 2)->value, vocab::UserAction::Variant{vocab::action::ChaosMix{35}});

  mix.goblin.status = mix::MixStatus::NoValueTable;  // a match whose rate is unknown still mixes
  EXPECT_TRUE(npc_box_action(mix, GOBLIN_BOX));
  // The button is still Ready here, and in the next case the match is back but the button is
  // Working: the goblin needs both a usable match and a ready button.
  mix.goblin.status = mix::MixStatus::NoMatch;
  EXPECT_FALSE(npc_box_action(mix, GOBLIN_BOX));
  mix.goblin.status = mix::MixStatus::Matched;
  mix.goblin_button = ButtonState::Working;
  EXPECT_FALSE(npc_box_action(mix, GOBLIN_BOX));
}

}  // namespace
}  // namespace ovrid_gui::world::buttons

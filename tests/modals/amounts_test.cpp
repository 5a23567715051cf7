// The amount fields' rules, the entry-time texts and the option list of the exit menu.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "modals/amounts.hpp"
#include "modals/message_box.hpp"
#include "modals/invite_window.hpp"
#include "modals/popup_menu.hpp"
#include "trade/zen_window.hpp"

namespace ovrid_gui::modals {
namespace {

// An amount that is empty or zero gives neither a value nor a message, so nothing is reported
// before the player has typed. Leading zeros are ignored: "00012" is 12 and passes when 12 are
// available.
TEST(Amounts, WarehouseTransfersAreValidFromOneUpToTheSmallerLimit) {
  struct Case {
    std::string text;
    // The balance is tested as well as the fixed limit of 99,999,999: with 150,000,000 available,
    // 100,000,000 is refused by the limit.
    std::uint32_t available;
    AmountCheck expected;
  } cases[] = {
      {"", 500, {}},
      {"0", 500, {}},
      {"000", 500, {}},
      {"00012", 12, {12, {}}},
      {"13", 12, {std::nullopt, "身上金币不够"}},
      {"1", 0, {std::nullopt, "身上金币不够"}},
      // Eleven nines do not fit 32 bits: short of zen, not over the transfer limit.
      {"99999999999", std::numeric_limits<std::uint32_t>::max(), {std::nullopt, "身上金币不够"}},
      {"100000000", 150'000'000, {std::nullopt, "一次最多 9999,9999"}},
      {"99999999", 150'000'000, {99'999'999, {}}},
  };
  for (const Case& c : cases) EXPECT_EQ(check_transfer(c.text, "身上", c.available), c.expected) << c.text;
  // The second argument names the side that is short and becomes the start of the message.
  EXPECT_EQ(check_transfer("7", "仓库", 6).message, "仓库金币不够");
}

TEST(Amounts, OnlyDigitsStay) {
  // The full-width ３ is a digit to a reader but several bytes in UTF-8, and it goes like the
  // letters.
  std::string text = "1a2 ３4-";
  EXPECT_TRUE(keep_digits(text));
  EXPECT_EQ(text, "124");
  // The return value tells whether something was removed; clean text gives false.
  EXPECT_FALSE(keep_digits(text));
}

TEST(Amounts, TradeZenCountsTheZenInTheTradeAndStopsAtTheTradeCap) {
  // Zen held plus zen already in the trade is 2,200,000,000, cut to the cap of 2,120,000,000.
  EXPECT_EQ(trade::zen_maximum(2'100'000'000, 100'000'000), 2'120'000'000u);
  // In 32 bits this sum would wrap round to 4, so it must be formed without overflow to end at the
  // cap.
  EXPECT_EQ(trade::zen_maximum(std::numeric_limits<std::uint32_t>::max(), 5), 2'120'000'000u);
  EXPECT_EQ(trade::zen_maximum(300, 200), 500u);
  struct Case {
    std::string text;
    std::uint32_t maximum;
    AmountCheck expected;
  } cases[] = {
      {"", 0, {0, {}}},  // an empty field puts no zen in, and that may be confirmed
      {"0000", 10, {0, {}}},
      {"0010", 10, {10, {}}},
      {"11", 10, {std::nullopt, "金币不够"}},
      {"99999999999", 2'120'000'000, {std::nullopt, "金币不够"}},
  };
  // Unlike a warehouse transfer, zero is a valid amount here, with the value 0 rather than none.
  for (const Case& c : cases) EXPECT_EQ(trade::check_trade_zen(c.text, c.maximum), c.expected) << c.text;
}

// The first flag picks the event and the second says whether there is still a wait. Once entry is
// open the minutes do not appear, so 5 and 0 give the same kind of text.
TEST(EventEntryTime, TheTwoEventsNameTheirMinutesApart) {
  EXPECT_EQ(event_entry_time_text(false, true, 5), "5 分后可以进入试炼广场。");
  EXPECT_EQ(event_entry_time_text(true, true, 5), "5 分钟后可以进入苍岩城堡。");
  EXPECT_EQ(event_entry_time_text(true, false, 5), "现在可以进入苍岩城堡。");
  EXPECT_EQ(event_entry_time_text(false, false, 0), "现在可以进入试炼广场。");
}

TEST(ExitMenu, OptionsInOrderWithTheirActions) {
  using vocab::UserAction;
  const auto options = exit_menu();
  EXPECT_EQ(options[0].label, "退出游戏");
  EXPECT_EQ(options[0].action, UserAction{UserAction::Exit{}});
  EXPECT_EQ(options[1].label, "回到登录界面");
  EXPECT_EQ(options[1].action, UserAction{UserAction::BackToLogin{}});
  EXPECT_EQ(options[2].label, "回到角色选择");
  EXPECT_EQ(options[2].action, UserAction{UserAction::LeaveToCharacterList{}});
  EXPECT_EQ(options[3].label, "取消");
  // Cancel carries no action, which lets a caller tell it from the three real choices.
  EXPECT_FALSE(options[3].action);
}

TEST(Invitations, EachKindAnswersWithItsOwnAction) {
  using vocab::UserAction;
  // The flag is passed on as the answer, so a refusal is also an action to send, not a missing
  // one.
  EXPECT_EQ(invite_action(InviteKind::Trade, true), UserAction{UserAction::TradeAnswer{true}});
  EXPECT_EQ(invite_action(InviteKind::Guild, false), UserAction{UserAction::GuildJoinAnswer{false}});
  EXPECT_EQ(invite_action(InviteKind::Party, true), UserAction{UserAction::PartyAnswer{true}});
  EXPECT_EQ(invite_action(InviteKind::Friend, true), UserAction{UserAction::FriendAnswer{true}});
}

}  // namespace
}  // namespace ovrid_gui::modals

// The prompt layer over a scripted snapshot on a GUI context without a window: which window
// shows, what its answer becomes, and how it closes.

#include <gtest/gtest.h>

#include "client_harness.hpp"
#include "world/gui_fixture.hpp"
#include "kit/gui_harness.hpp"
#include "items/item_maker.hpp"
#include "world/prompts/show_prompts.hpp"

namespace ovrid_gui::world::prompts {
namespace {

using vocab::UserAction;
using test::effect_of;
using test::Effect;

// Runs the prompt layer frame by frame. A test sets up the snapshot or the GUI state, lets frames
// run, clicks a label or presses a key, then checks the collected actions, the GUI state and the
// sounds. Nothing here applies an action to the snapshot, so a request stays in it until the test
// removes it.
class Prompts : public windows_test::GuiHarness {
 protected:
  // The money on hand lies above the 99,999,999 a single transfer may carry, so the deposit test
  // meets the cap and not the balance. The one item attribute entry, {0, 1}, is the group and
  // index of the item offered in the sale test.
  Prompts() {
    snapshot.own_character.emplace();
    snapshot.own_character->zen = 150'000'000;
    attrs.by_code[{0, 1}] = {"短剑", {1, 2}};
  }

  // The callback captures the fixture, so each frame reads the snapshot and GUI state as they are
  // then, and changes between frames need no new setup. A frame adds at most one action, and the
  // list is not emptied between frames, so an answer given twice would show up as a second entry.
  auto body() {
    return [this](input::FrameInput& keys) {
      if (auto action = show_prompts({gui, snapshot, attrs, keys})) actions.push_back(std::move(*action));
    };
  }
  [[nodiscard]] std::vector<std::string> sounds() const { return effect_of(gui).sounds; }

  // Must stay above the GUI state, which is built from this client: members are initialised in the
  // order they are declared.
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  world::GuiState gui = world::make_gui_state(*side.client, footsteps::grids(), "Aria", config::Char{});
  ovrid_client::client::ClientState snapshot;
  ovrid_client::data::ItemAttrs attrs;
  std::vector<UserAction> actions;
};

TEST_F(Prompts, AnAcceptedTradeRequestIsAnsweredOnce) {
  snapshot.trade_asker = "银狐";
  settle(body());
  click("接受", body());
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0], UserAction{UserAction::TradeAnswer{true}});
  settle(body());
  EXPECT_FALSE(shown("接受")) << "the request still stands but was answered";
}

// After the refusal the inviter is still in the snapshot, yet the window stays away. The frames
// run with no inviter are what let the same name ask again; without them the second invitation
// would look like the one already refused.
TEST_F(Prompts, ARefusedPartyInviteReturnsOnlyWhenAskedAgain) {
  snapshot.party_inviter = "甲";
  settle(body());
  click("拒绝", body());
  EXPECT_EQ(actions.back(), UserAction{UserAction::PartyAnswer{false}});
  settle(body());
  EXPECT_FALSE(shown("拒绝"));
  snapshot.party_inviter.reset();
  settle(body());
  snapshot.party_inviter = "甲";
  settle(body());
  EXPECT_TRUE(shown("拒绝")) << "asked again";
}

// All four kinds of invitation stand at once, so the leaving flag has to hold back each of them.
TEST_F(Prompts, NoInvitationShowsWhileReturningToTheCharacterList) {
  snapshot.trade_asker = "乙";
  snapshot.guild_asker = "丙";
  snapshot.party_inviter = "丁";
  snapshot.friend_asker = "戊";
  gui.stay.leaving = true;
  settle(body());
  EXPECT_FALSE(shown("接受"));
  EXPECT_TRUE(actions.empty());
}

TEST_F(Prompts, TheExitMenuAnswersOnceAndClosesWithTheClickSound) {
  gui.prompts.exit_menu = true;
  settle(body());
  click("回到角色选择", body());
  EXPECT_EQ(actions, std::vector<UserAction>{UserAction::LeaveToCharacterList{}});
  EXPECT_FALSE(gui.prompts.exit_menu);
  EXPECT_EQ(sounds(), std::vector<std::string>{"iButtonClick.wav"});

  // Emptied between the two ways of closing, so the single sound expected after Escape is its own
  // and not the one left by the click.
  gui.audio.footsteps.clear();
  gui.prompts.exit_menu = true;
  settle(body());
  press(input::Key::Escape, body());
  EXPECT_FALSE(gui.prompts.exit_menu) << "Escape closes it";
  EXPECT_EQ(actions.size(), 1u) << "with no action";
  EXPECT_EQ(sounds(), std::vector<std::string>{"iButtonClick.wav"});
  settle(body());
  EXPECT_FALSE(shown("回到角色选择"));
}

TEST_F(Prompts, ADepositOffersAtMostOneTransferAndClosesWithTheClickSound) {
  // The amount starts empty and the flag marks a deposit. The button fills in the smaller of the
  // money on hand and the cap, and Enter then confirms just as a click would.
  gui.prompts.warehouse_amount = modals::WarehouseAmount{{}, true};
  settle(body());
  click("全部", body());
  EXPECT_EQ(gui.prompts.warehouse_amount->amount.text, "99999999") << "150,000,000 on hand";
  press(input::Key::Enter, body());
  EXPECT_EQ(actions, (std::vector<UserAction>{UserAction::WarehouseZen{99'999'999, true}}));
  EXPECT_FALSE(gui.prompts.warehouse_amount);
  EXPECT_EQ(sounds(), std::vector<std::string>{"iButtonClick.wav"});
}

// The typed text becomes the number in the action. The second half opens the window again with no
// amount and takes the trade away, which must drop the window without an answer.
TEST_F(Prompts, TradeZenIsPutInWhileTheTradeIsOpenAndDroppedWithIt) {
  snapshot.trade.emplace("银狐", 20);
  gui.prompts.trade_zen_text = modals::AmountText{"1500", false};
  settle(body());
  click("确定", body());
  EXPECT_EQ(actions, std::vector<UserAction>{UserAction::TradeZen{1500}});
  EXPECT_FALSE(gui.prompts.trade_zen_text);
  EXPECT_EQ(sounds(), std::vector<std::string>{"iButtonClick.wav"});

  gui.prompts.trade_zen_text = modals::AmountText{};
  settle(body());
  snapshot.trade.reset();
  settle(body());
  EXPECT_FALSE(gui.prompts.trade_zen_text) << "the window of a trade that closed goes; the keys are free again";
  EXPECT_FALSE(shown("确定"));
}

// Slot 20 runs through the question, the action and the request in flight. Selling records its own
// request, so the shop is busy again until that one is answered.
TEST_F(Prompts, ASaleWaitsForTheShopAndClosesTheQuestion) {
  gui.dialogs.sell_prompt = npc::SellPrompt{20, items::test::make_item({.group = 0, .index = 1, .slot = 20})};
  gui.requests.shop_in_flight = pending::ShopInFlight{pending::ShopRequest::Buy, 3};
  settle(body());
  EXPECT_FALSE(enabled("出售")) << "a buy waits for its answer";
  gui.requests.shop_in_flight.reset();
  settle(body());
  click("出售", body());
  EXPECT_EQ(actions, std::vector<UserAction>{UserAction::Sell{20}});
  EXPECT_EQ(gui.requests.shop_in_flight, (pending::ShopInFlight{pending::ShopRequest::Sell, 20}));
  EXPECT_FALSE(gui.dialogs.sell_prompt);
}

TEST_F(Prompts, TheSocialDialogsAnswer) {
  struct Case {
    const char* name;
    std::function<void(world::GuiState&, ovrid_client::client::ClientState&)> open;
    const char* button;
    UserAction expected;
  };
  // The snapshot is shared by all cases, so the second must set the guild status back to 0x00. The
  // same question reads as dissolving or leaving depending on that status, and either answer goes
  // out as a chat command.
  const Case cases[] = {
      {"the guild's master dissolves",
       [](auto& gui, auto& snap) {
         snap.guild_status = 0x01;
         gui.social.guild_leave_asked = true;
       },
       "解散战盟", UserAction::Say{"/解散战盟"}},
      {"a member leaves",
       [](auto& gui, auto& snap) {
         snap.guild_status = 0x00;
         gui.social.guild_leave_asked = true;
       },
       "退出战盟", UserAction::Say{"/退盟"}},
      {"the guild master's question", [](auto& gui, auto&) { gui.social.guild_form = guild::MasterPrompt{7}; },
       "创建战盟", UserAction::GuildMasterAnswer{true}},
      {"a friend deleted",
       [](auto& gui, auto&) {
         gui.social.marked_friend = "丙";
         gui.social.letter_view = friends::DeleteFriend{"丙"};
       },
       "删除", UserAction::DeleteFriend{"丙"}},
  };
  for (const Case& c : cases) {
    // Clears what the case before left open, so that only this case's dialog can answer.
    gui.social = {};
    actions.clear();
    c.open(gui, snapshot);
    settle(body());
    click(c.button, body());
    EXPECT_EQ(actions, std::vector<UserAction>{c.expected}) << c.name;
  }
  // These checks look at what the last case left behind, so the deletion must stay at the end of
  // the table. The name moves from the mark to the pending deletion.
  EXPECT_FALSE(gui.social.letter_view);
  EXPECT_FALSE(gui.social.marked_friend) << "the deleted friend is no longer marked";
  EXPECT_EQ(gui.social.pending_friend_delete, "丙");
}

// The character is given a class and level but no pass. The click is then answered with a red log
// line and sends no action.
TEST_F(Prompts, AnEventEntryWithoutItsItemIsRefusedInTheLog) {
  snapshot.own_character->class_byte = 0x70;
  snapshot.own_character->level = 120;
  gui.effects.events.square_event.entry_open = true;
  settle(body());
  click("###square 2", body());
  EXPECT_TRUE(actions.empty());
  EXPECT_EQ(effect_of(gui).lines, std::vector{test::red("只有持有试炼广场通行证的才可以进入。")});
}

// Confirming only clears the stored answer; there is nothing to send.
TEST_F(Prompts, TheMessageBoxClosesOnEnter) {
  gui.dialogs.event_entry_answer = npc::EventEntryAnswer{"试炼广场", "现在可以进入试炼广场。"};
  settle(body());
  EXPECT_TRUE(shown("确定"));
  press(input::Key::Enter, body());
  EXPECT_FALSE(gui.dialogs.event_entry_answer);
  EXPECT_TRUE(actions.empty());
}

// The request is cleared at once and not kept for later, so a download that finishes afterwards
// does not act on it.
TEST_F(Prompts, ARestartAskedBeforeTheBuildIsReadyIsDropped) {
  gui.update.restart_asked = true;
  gui.update.phase.phase = update::UpdatePhase::Downloading;
  settle(body());
  EXPECT_FALSE(gui.update.restart_asked);
  EXPECT_TRUE(actions.empty());
}

}  // namespace
}  // namespace ovrid_gui::world::prompts

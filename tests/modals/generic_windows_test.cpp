// The generic windows on a GUI context without a window: each body driven through its widgets
// gives the expected answer, or none.

#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <functional>

#include "kit/gui_harness.hpp"
#include "modals/widgets.hpp"
#include "modals/amount_window.hpp"
#include "modals/confirm_window.hpp"
#include "modals/invite_window.hpp"
#include "modals/message_box.hpp"
#include "modals/modal.hpp"
#include "modals/popup_menu.hpp"
#include "modals/sell_window.hpp"
#include "trade/zen_window.hpp"

namespace ovrid_gui::windows_test {
namespace {

using modals::ModalAnswer;

// Near the screen's corner, outside the windows under test, so a click here lands on the backdrop.
const ImVec2 backdrop{5, 5};

// Keeps the window's state between frames, as a caller would. The harness runs body() once a
// frame; show draws the window from these fields and writes typed text, focus and answers back
// into them.
class AmountWindow : public GuiHarness {
 protected:
  void show(input::FrameInput& keys) {
    if (!open) {
      // A closed window still has to be closed in the toolkit, so this runs in each frame after
      // open turns false.
      modals::close_modal("##amount-window");
      return;
    }
    const auto response = modals::show_modal("##amount-window", modals::AMOUNT_WIDTH, keys, [&] {
      const auto answer = modals::amount_window(inputs, text, focus, keys);
      // Stored only when there is an action, since the following frames return empty answers and
      // would wipe it.
      if (answer.action) confirmed = answer.action;
      return answer.done;
    });
    // close_test reports a dismissal such as a backdrop click. A confirmed amount does not set it,
    // so the window stays open for the next step of a test.
    if (response.close_test) open = false;
  }
  std::function<void(input::FrameInput&)> body() {
    return [this](input::FrameInput& keys) { show(keys); };
  }

  // The available amount is above the maximum, so tests can reach the transfer limit without
  // running out of zen.
  modals::AmountInputs inputs{"存钱", "身上", 150'000'000, 99'999'999, true};
  std::string text;
  // A request for one frame: the window puts the cursor in the field and clears it.
  bool focus = true;
  bool open = true;
  std::optional<vocab::UserAction> confirmed;
};

TEST_F(AmountWindow, TypedDigitsOnlyAndConfirmOnEnterOrClick) {
  settle(body());
  EXPECT_FALSE(focus) << "the field took the focus request";
  type("12a3", body());
  EXPECT_EQ(text, "123");
  press(input::Key::Enter, body());
  EXPECT_EQ(confirmed, (vocab::UserAction::WarehouseZen{123, true}));
  EXPECT_TRUE(keys_left.empty()) << "the window takes Enter";
  // Cleared so that the click has to produce the action itself and cannot pass on the one from
  // Enter.
  confirmed.reset();
  settle(body());  // the test keeps the window open; the prompt layer would close it
  click("确定", body());
  EXPECT_EQ(confirmed, (vocab::UserAction::WarehouseZen{123, true}));
}

TEST_F(AmountWindow, AnInvalidAmountKeepsTheWindowAndStillTakesEnter) {
  text = "100000000";
  settle(body());
  // The amount is one above the maximum of 99,999,999.
  EXPECT_FALSE(enabled("确定"));
  press(input::Key::Enter, body());
  EXPECT_EQ(confirmed, std::nullopt);
  EXPECT_TRUE(keys_left.empty()) << "Enter reaches no other reader";
  click("全部", body());
  // The button fills in the smaller of available and maximum, here the maximum.
  EXPECT_EQ(text, "99999999");
  // One more frame draws the confirm button with the new text.
  frame(body());
  EXPECT_TRUE(enabled("确定"));
}

TEST_F(AmountWindow, NothingToMoveDisablesAllAndTheBackdropClosesWithoutAnswer) {
  inputs.available = 0;
  inputs.maximum = 0;
  settle(body());
  EXPECT_FALSE(enabled("全部"));
  click_at(backdrop, body());
  // The click reaches open through close_test, and confirmed stays empty: dismissing is no answer.
  EXPECT_FALSE(open);
  EXPECT_EQ(confirmed, std::nullopt);
}

TEST_F(GuiHarness, TradeZenConfirmsAnEmptyFieldAsNoZenAndEscapeCancels) {
  std::string text;
  bool focus = true;
  trade::ZenAnswer last;
  const auto body = [&](input::FrameInput& keys) {
    const auto answer = trade::zen_window(text, focus, 2'100'000'000, 100'000'000, keys);
    // The body runs in many frames, and those without an answer must not overwrite the last one.
    if (answer.done) last = answer;
  };
  settle(body);
  click("确定", body);
  // Done is set for both outcomes; the amount tells them apart: 0 for an empty field confirmed,
  // none for a cancel.
  EXPECT_EQ(last, (trade::ZenAnswer{0, true}));
  last = {};
  settle(body);
  press(input::Key::Escape, body);
  EXPECT_EQ(last, (trade::ZenAnswer{std::nullopt, true}));
  last = {};
  settle(body);
  click("全部", body);
  // 2,100,000,000 held plus 100,000,000 in the trade exceeds the trade cap, so the cap is filled
  // in.
  EXPECT_EQ(text, "2120000000");
}

// The sell button follows idle: while it is false a click gives no answer, and the same click
// works once it turns true.
TEST_F(GuiHarness, SellingWaitsForTheShop) {
  bool idle = false;
  modals::SellAnswer last;
  const auto body = [&](input::FrameInput& keys) {
    (void)modals::show_modal("##sell", modals::SELL_WIDTH, keys, [&] {
      const auto answer = modals::sell_window(20, {"短剑", paint::argb(0xFF70FF80)}, idle);
      if (answer.done) last = answer;
      // Returning false keeps the modal open after an answer, so later clicks find its buttons.
      return false;
    });
  };
  settle(body);
  EXPECT_FALSE(enabled("出售"));
  click("出售", body);
  EXPECT_EQ(last, modals::SellAnswer{});
  // The body captures idle by reference, so the next frame sees the change.
  idle = true;
  click("出售", body);
  EXPECT_EQ(last, (modals::SellAnswer{vocab::UserAction::Sell{20}, true}));
  settle(body);
  click("取消", body);
  EXPECT_EQ(last, (modals::SellAnswer{std::nullopt, true}));
}

TEST_F(GuiHarness, ConfirmationAnswersItsButtonsAndCountsEscapeAndTheBackdropAsCancel) {
  std::vector<ModalAnswer> answers;
  bool open = true;
  const auto body = [&](input::FrameInput& keys) {
    if (!open) return;
    const ModalAnswer answer = modals::show_confirm("##leave", "退出战盟", "确定要退出战盟吗？", false, keys);
    // Frames without input return None, so the list holds one entry for each real answer, in
    // order.
    if (answer != ModalAnswer::None) answers.push_back(answer);
  };
  settle(body);
  // Each answer closes the window; the test shows it again and lets it settle.
  click("退出战盟", body);
  settle(body);
  click("取消", body);
  settle(body);
  press(input::Key::Escape, body);
  settle(body);
  click_at(backdrop, body);
  settle(body);
  click_at({512, 384}, body);  // inside the window, on no button
  // Five inputs give four answers: the click on the window's own surface must not count as one on
  // the backdrop.
  EXPECT_EQ(answers, (std::vector{ModalAnswer::Confirmed, ModalAnswer::Cancelled, ModalAnswer::Cancelled,
                                  ModalAnswer::Cancelled}));
}

// With a popup on top, Escape belongs to the popup. The modal must neither report a dismissal nor
// take the key from those who read it next.
TEST_F(GuiHarness, EscapeWithAPopupOpenOverTheModalLeavesTheModal) {
  bool close_test = false;
  bool open_menu = true;
  const auto body = [&](input::FrameInput& keys) {
    const auto response = modals::show_modal("##with-menu", 200, keys, [&] {
      modals::label("菜单");
      // Opened once, inside the modal's content: the toolkit resolves popup names within the
      // current window, so BeginPopup has to be called in the same scope.
      if (open_menu) ImGui::OpenPopup("menu");
      open_menu = false;
      if (ImGui::BeginPopup("menu")) {
        modals::label("选项");
        ImGui::EndPopup();
      }
      return false;
    });
    // Collected over all frames, as a dismissal reported in one frame would be lost by reading the
    // last.
    close_test = close_test || response.close_test;
  };
  settle(body);
  press(input::Key::Escape, body);
  EXPECT_FALSE(close_test);
  EXPECT_EQ(keys_left.size(), 1u) << "the press stays for the popup's readers";
}

TEST_F(GuiHarness, InvitationsAnswerOnceAClick) {
  std::vector<ModalAnswer> answers;
  const auto body = [&](input::FrameInput&) {
    const ModalAnswer answer = modals::invite_window(modals::InviteKind::Party, "队长");
    if (answer != ModalAnswer::None) answers.push_back(answer);
  };
  settle(body);
  // The toolkit takes the window's identity from the part after ###, so the title in front may
  // change without making a new window.
  const ImGuiWindow* window = ImGui::FindWindowByName("组队邀请###party-invite");
  ASSERT_NE(window, nullptr);
  EXPECT_FLOAT_EQ(window->Pos.y, 48.0f);
  // Centre of the window, not its left edge: 512 is the middle of the screen whatever width the
  // text needs.
  EXPECT_FLOAT_EQ(window->Pos.x + window->Size.x / 2, 512.0f);
  click("接受", body);
  click("拒绝", body);
  EXPECT_EQ(answers, (std::vector{ModalAnswer::Confirmed, ModalAnswer::Cancelled}));
}

// show_invite stores the answered inviter in remembered and stays hidden while pending names the
// same one. Accepting and refusing both count as answered.
TEST_F(GuiHarness, AnAnsweredInviterIsNotAskedAgainUntilANewRequest) {
  std::optional<std::string> pending = "甲";
  std::optional<std::string> remembered;
  bool suppress = false;
  std::vector<ModalAnswer> answers;
  const auto body = [&](input::FrameInput&) {
    const ModalAnswer answer = modals::show_invite(pending, remembered, suppress, modals::InviteKind::Trade);
    if (answer != ModalAnswer::None) answers.push_back(answer);
  };
  settle(body);
  click("拒绝", body);
  EXPECT_EQ(remembered, "甲");
  settle(body);
  EXPECT_FALSE(shown("拒绝")) << "the same request stays answered";
  // Another name no longer matches remembered, so the request would show; suppress hides it
  // without answering it.
  pending = "乙";
  suppress = true;
  settle(body);
  EXPECT_FALSE(shown("接受")) << "hidden while suppressed";
  suppress = false;
  // The hidden request was kept and appears as soon as suppress ends.
  settle(body);
  click("接受", body);
  EXPECT_EQ(answers, (std::vector{ModalAnswer::Cancelled, ModalAnswer::Confirmed}));
  EXPECT_EQ(remembered, "乙");
}

TEST_F(GuiHarness, TheExitMenuStopsAtItsEndMarkerAndEscapeClosesItWithoutChoice) {
  auto options = modals::exit_menu();
  // An empty label ends the list: the two entries before it are drawn, the cancel entry after it
  // is not.
  options[2].label = {};
  modals::PopupAnswer last;
  const auto body = [&](input::FrameInput& keys) {
    const auto answer = modals::popup_menu_content("##exit", options, keys);
    if (answer.done) last = answer;
  };
  settle(body);
  EXPECT_TRUE(shown("回到登录界面"));
  EXPECT_FALSE(shown("取消")) << "the options after the end marker are not drawn";
  click("回到登录界面", body);
  EXPECT_EQ(last, (modals::PopupAnswer{vocab::UserAction::BackToLogin{}, true}));
  last = {};
  settle(body);
  press(input::Key::Escape, body);
  // Done without an action, the same result as a menu closed with no choice made.
  EXPECT_EQ(last, (modals::PopupAnswer{std::nullopt, true}));
}

TEST_F(GuiHarness, TheMessageBoxClosesOnEnterWithoutFocus) {
  int closed = 0;
  const auto body = [&](input::FrameInput& keys) {
    if (modals::message_box("##message", "试炼广场", "5 分后可以进入试炼广场。", keys)) ++closed;
  };
  settle(body);
  // Appearing on screen must not close the box by itself.
  EXPECT_EQ(closed, 0);
  // Nothing was clicked or focused before, so the box reads Enter from the frame's keys and not
  // through a focused button.
  press(input::Key::Enter, body);
  EXPECT_EQ(closed, 1);
  settle(body);
  click("确定", body);
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace ovrid_gui::windows_test

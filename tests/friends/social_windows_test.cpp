// The guild and friends windows on a GUI context without a window.

#include <gtest/gtest.h>

#include "friends/list_area.hpp"
#include "friends/windows.hpp"
#include "kit/gui_harness.hpp"
#include "guild/mark_editor.hpp"
#include "guild/windows.hpp"

namespace ovrid_gui::windows_test {
namespace {

using modals::ModalAnswer;

// A point near the top-left corner that the tests click as a place outside every dialog drawn
// here; the windows answer such a click with Cancel or Close.
const ImVec2 backdrop{5, 5};

// The body keeps only answers other than None, so the final comparison checks the order of the two
// answers and also that each act was reported in one frame only.
TEST_F(GuiHarness, TheGuildMasterAsksOnceAndEscapeAnswersNo) {
  std::vector<ModalAnswer> answers;
  const auto body = [&](input::FrameInput& keys) {
    const ModalAnswer answer = guild::master_prompt(keys);
    if (answer != ModalAnswer::None) answers.push_back(answer);
  };
  settle(body);
  click("创建战盟", body);
  settle(body);
  press(input::Key::Escape, body);
  EXPECT_EQ(answers, (std::vector{ModalAnswer::Confirmed, ModalAnswer::Cancelled}));
}

class GuildCreateWindow : public GuiHarness {
 protected:
  // Returns the per-frame callback that the harness runs. It never closes the dialog after an
  // answer, so one test can provoke several answers from the same window.
  std::function<void(input::FrameInput&)> body() {
    return [this](input::FrameInput& keys) {
      auto answer = guild::show_dialog(&dialog, keys).form;
      if (!std::holds_alternative<std::monostate>(answer)) answers.push_back(std::move(answer));
    };
  }
  guild::GuildCreateForm& form() { return std::get<guild::GuildCreateForm>(dialog); }
  // Centre of mark cell i, with eight 22-pixel cells to a row. Cell 9 is column 1, row 1, so its
  // centre lies 33 pixels right of and below the grid's corner. The grid must have been drawn
  // before, because its rectangle comes from the probe.
  ImVec2 cell(std::size_t i) const {
    const modals::ProbedItem* grid = probe_.find("mark-grid");
    return {grid->min.x + 22 * static_cast<float>(i % 8) + 11, grid->min.y + 22 * static_cast<float>(i / 8) + 11};
  }
  // Four pixels left of the grid, level with the middle of its first row.
  ImVec2 outside_grid() const {
    const modals::ProbedItem* grid = probe_.find("mark-grid");
    return {grid->min.x - 4, grid->min.y + 11};
  }
  // The pointer held down from `from` over the cells, then released.
  void drag(ImVec2 from, std::initializer_list<std::size_t> cells, bool secondary) {
    // A reference, so the press and the release below act on the same button.
    bool& down = secondary ? right_down_ : left_down_;
    pointer_ = from;
    // One frame with the button still up puts the pointer at the start, so the next frame sees the
    // press begin there.
    frame(body());
    down = true;
    frame(body());
    // Each cell gets a frame of its own with the button held. An empty list makes the drag a plain
    // press and release at the start point.
    for (std::size_t i : cells) {
      pointer_ = cell(i);
      frame(body());
    }
    down = false;
    frame(body());
  }

  guild::GuildDialog dialog{guild::GuildCreateForm{}};
  std::vector<guild::FormAnswer> answers;
};

// The space inside the typed name makes it invalid, so Enter gives no answer and the button is
// disabled. The second name has spaces only at its ends, which are cut from the answer but don't
// block it.
TEST_F(GuildCreateWindow, EnterCreatesOnlyAValidNameAndSendsItTrimmed) {
  settle(body());
  EXPECT_FALSE(form().focus_request) << "the name field took the focus";
  type("天 空", body());
  press(input::Key::Enter, body());
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(enabled("创建"));
  form().name = " 天空之城 ";
  // One painted cell shows that the mark travels with the name.
  form().mark[3] = 5;
  press(input::Key::Enter, body());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], guild::FormAnswer{(guild::FormCreate{"天空之城", form().mark})});
}

// The steps build on each other: each stroke starts from the mark and the brush that the one
// before it left behind.
TEST_F(GuildCreateWindow, TheGridPaintsOnlyStrokesThatBeganOnItAndTheRightButtonClears) {
  settle(body());
  drag(cell(0), {1, 9}, false);
  EXPECT_EQ(form().mark[0], guild::FIRST_BRUSH);
  EXPECT_EQ(form().mark[1], guild::FIRST_BRUSH);
  EXPECT_EQ(form().mark[9], guild::FIRST_BRUSH);
  drag(outside_grid(), {20, 21}, false);
  EXPECT_EQ(form().mark[20], 0) << "a press that began beside the grid paints nothing";
  // The right button clears cells 1 and 9 as it passes over them. Cell 0 keeps its paint, so
  // clearing follows the pointer and does not wipe the whole mark.
  drag(cell(1), {9}, true);
  EXPECT_EQ(form().mark[1], 0);
  EXPECT_EQ(form().mark[9], 0);
  EXPECT_EQ(form().mark[0], guild::FIRST_BRUSH);

  const modals::ProbedItem* palette = probe_.find("mark-palette");
  click_at({palette->min.x + 22 * 0 + 11, palette->min.y + 11}, body());
  EXPECT_EQ(form().brush, 0);
  drag(cell(0), {}, false);
  EXPECT_EQ(form().mark[0], 0) << "slot 0 lets the left button clear";
  // Column 2 of row 1 in a palette of eight slots to a row: 8 * 1 + 2 gives brush 10.
  click_at({palette->min.x + 22 * 2 + 11, palette->min.y + 22 + 11}, body());
  EXPECT_EQ(form().brush, 10);
  drag(cell(63), {}, false);
  EXPECT_EQ(form().mark[63], 10);
  // Cell 63 is the one cell still painted here, so the button has something to clear.
  click("清除标志", body());
  EXPECT_EQ(form().mark, guild::GuildMark{});
}

// The form stays open after the first cancel, so both ways out are tried on the same dialog.
TEST_F(GuildCreateWindow, EscapeAndTheBackdropCancel) {
  settle(body());
  press(input::Key::Escape, body());
  settle(body());
  click_at(backdrop, body());
  EXPECT_EQ(answers, (std::vector<guild::FormAnswer>{guild::FormCancel{}, guild::FormCancel{}}));
}

TEST_F(GuiHarness, TheLeaveConfirmationNamesDissolvingForTheMaster) {
  ModalAnswer answer = ModalAnswer::None;
  const auto body = [&](input::FrameInput& keys) {
    const ModalAnswer given = guild::confirm_leave(true, keys);
    // Later frames of the click may return None, which must not overwrite the answer already
    // given.
    if (given != ModalAnswer::None) answer = given;
  };
  settle(body);
  EXPECT_TRUE(shown("解散战盟"));
  click("解散战盟", body);
  EXPECT_EQ(answer, ModalAnswer::Confirmed);
}

struct Mail {
  std::optional<ovrid_client::world::FriendList> friends{{{"甲", true, 0}, {"乙", false, 0xFF}}};
  // Letter 7 is row 0 of the letter list, and the reading test looks it up by that id.
  std::optional<ovrid_client::world::LetterList> letters{
      {{"寄信人", {"2026-12-24", "18:30"}, "Re:你好", 7, false}, {"乙", {"2026-12-20", "09:00"}, "旧信", 3, true}}};
  // The view points into this object, so the Mail must outlive it.
  friends::MailView view() const { return {&friends, &letters, 2, 50}; }
};

class FriendsWindows : public GuiHarness {
 protected:
  std::function<void(input::FrameInput&)> body() {
    return [this](input::FrameInput& keys) {
      // The pointer is null while no dialog is open. The view and the zen are passed anew each
      // frame, so a change made by a test shows from the next frame on.
      auto answer = friends::show_dialog(dialog ? &*dialog : nullptr, mail.view(), zen, keys);
      if (!std::holds_alternative<std::monostate>(answer)) answers.push_back(std::move(answer));
    };
  }
  Mail mail;
  std::optional<friends::FriendsDialog> dialog;
  std::uint32_t zen = 5000;
  std::vector<friends::FriendsAnswer> answers;
};

TEST_F(FriendsWindows, AddingTakesEnterOnlyForANameThatPasses) {
  dialog = friends::AddFriend{};
  settle(body());
  // The count takes two bytes for each Chinese character and one for each letter, 2 * 2 + 7; in
  // UTF-8 the same text would be 13.
  type("战士abcdefg", body());  // 11 bytes
  EXPECT_FALSE(enabled("添加"));
  press(input::Key::Enter, body());
  EXPECT_TRUE(answers.empty());
  dialog = friends::AddFriend{};
  settle(body());
  type(" 战士 ", body());
  EXPECT_TRUE(enabled("添加"));
  press(input::Key::Enter, body());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], friends::FriendsAnswer{friends::answer::AddFriend{"战士"}});
}

TEST_F(FriendsWindows, DeletingAFriendAsksAndTheBackdropCloses) {
  dialog = friends::DeleteFriend{"甲"};
  settle(body());
  click("删除", body());
  settle(body());
  click_at(backdrop, body());
  EXPECT_EQ(answers, (std::vector<friends::FriendsAnswer>{friends::answer::DeleteFriend{"甲"}, friends::answer::Close{}}));
}

// The dialog holds just the text and the id. The sender and subject in the reply therefore come
// from the list entry with id 7.
TEST_F(FriendsWindows, ReadingRepliesDeletesOrFindsTheLetterGone) {
  dialog = friends::ReadLetter{"信的正文", 7};
  settle(body());
  click("回信", body());
  settle(body());
  click("删除", body());
  EXPECT_EQ(answers, (std::vector<friends::FriendsAnswer>{friends::answer::Reply{"寄信人", "Re:你好"},
                                                          friends::answer::DeleteLetter{7}}));
  answers.clear();
  // No letter in the list has id 99 and there is no text, so the window offers closing but no
  // reply.
  dialog = friends::ReadLetter{std::nullopt, 99};
  settle(body());
  EXPECT_FALSE(shown("回信"));
  click("关闭", body());
  EXPECT_EQ(answers, (std::vector<friends::FriendsAnswer>{friends::answer::Close{}}));
}

TEST_F(FriendsWindows, WritingNeedsThePostageAndSendsTheTextsAsTyped) {
  dialog = friends::WriteLetter{"甲", "", "", true, false};
  settle(body());
  type("问候", body());  // the subject has the focus when a recipient is given
  EXPECT_EQ(std::get<friends::WriteLetter>(*dialog).subject, "问候");
  // The focus has to move from the subject to the text field before the next typing.
  click("##body", body());
  type("你好吗", body());
  // In Dear ImGui the part after ### alone forms the id, so the button stays the same item when
  // its visible label changes to the sending one.
  EXPECT_TRUE(enabled("发送###send"));
  // The postage is 1000: one zen less disables the button, the exact sum enables it.
  zen = 999;
  frame(body());
  EXPECT_FALSE(enabled("发送###send"));
  zen = 1000;
  frame(body());
  click("发送###send", body());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], friends::FriendsAnswer{(friends::answer::Send{"甲", "问候", "你好吗"})});
  // The window only returns an answer, so the test sets the flag that marks the letter as under
  // way.
  std::get<friends::WriteLetter>(*dialog).sending = true;
  frame(body());
  EXPECT_TRUE(shown("发送中…###send"));
  EXPECT_FALSE(enabled("发送中…###send"));
}

// Rows are numbered from 0 in list order, so row 1 of the friends is the second entry of Mail.
TEST_F(GuiHarness, ListRowsReportClicksAndDoubleClicks) {
  Mail mail;
  friends::FriendsPanel panel;
  std::vector<friends::ListClick> clicks;
  const paint::Rect rect{100, 100, 336, 500};
  const auto body = [&](input::FrameInput&) {
    auto click = friends::list_area(rect, panel, mail.view());
    if (!std::holds_alternative<std::monostate>(click)) clicks.push_back(std::move(click));
  };
  settle(body);
  click("row 1", body);
  // A second press soon after the first is a double click.
  left_down_ = true;
  frame(body);
  left_down_ = false;
  frame(body);
  panel.letters_tab = friends::MAIL_TAB;
  settle(body);
  click("row 0", body);
  // At least three, with the letter read from the back, so an extra report between the double
  // click and the letter does no harm.
  ASSERT_GE(clicks.size(), 3u);
  EXPECT_EQ(clicks[0], friends::ListClick{(friends::FriendClick{"乙", false})});
  EXPECT_EQ(clicks[1], friends::ListClick{(friends::FriendClick{"乙", true})});
  EXPECT_EQ(clicks.back(), friends::ListClick{(friends::LetterClick{7, false})});
}

}  // namespace
}  // namespace ovrid_gui::windows_test

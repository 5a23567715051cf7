// The guild form's name line and mark, and the friends panel's texts, checks and clicks.

#include <gtest/gtest.h>

#include <string>

#include "friends/dialog.hpp"
#include "friends/panel.hpp"
#include "friends/panel_actions.hpp"
#include "kit/gui_harness.hpp"
#include "guild/dialog.hpp"
#include "guild/dialog_flow.hpp"
#include "guild/mark.hpp"
#include "guild/mark_editor.hpp"
#include "guild/member_area.hpp"
#include "guild/name_plate.hpp"
#include "paint/recording_painter.hpp"

namespace ovrid_gui {
namespace {

using windows_test::abgr;

// Checks the guild and friends windows without showing them. Text and permission rules are called
// on plain values, and paint functions draw into a RecordingPainter whose shapes are read back by
// kind, in the order drawn. The flow functions take a dialog or panel by reference, change it, and
// return the user action to raise, if there is one. Each flow test is one running story in which
// later steps rely on the state earlier ones left, so its lines cannot be reordered freely.
TEST(GuildForm, TheStatusLineNamesTheFirstFailingRuleOfTheTrimmedName) {
  struct Case {
    std::string name;
    bool creating, failed;
    std::string_view status;
    std::uint32_t colour;
    bool can_create;
    std::string counter;
  } cases[] = {
      {"", false, false, " ", 0xff989090, false, "0/8"},
      {"天空之城", false, false, " ", 0xff989090, true, "8/8"},
      {"  天空之城 ", false, false, " ", 0xff989090, true, "8/8"},
      {"天空之城堡", false, false, "名称太长", 0xff6070f0, false, "10/8"},
      {"天 空", false, false, "名称不能有空格", 0xff6070f0, false, "5/8"},
      // The counter counts a character GBK lacks as its character reference, &#128512;.
      {"天😀", false, false, "名称含有无法使用的字符", 0xff6070f0, false, "11/8"},
      {"天空", false, true, "没有创建成功，原因见消息栏", 0xff6070f0, true, "4/8"},
      {"天空", true, true, "正在创建…", 0xff989090, false, "4/8"},
  };
  for (const Case& c : cases) {
    guild::GuildCreateForm form;
    form.name = c.name;
    form.creating = c.creating;
    form.failed = c.failed;
    EXPECT_EQ(guild::name_status(form), (guild::StatusLine{c.status, abgr(c.colour)})) << c.name;
    EXPECT_EQ(guild::can_create(form), c.can_create) << c.name;
    EXPECT_EQ(guild::name_counter(form.name), c.counter) << c.name;
  }
}

TEST(GuildMark, CellsPaintTheirLowFourBitsAndZeroStaysEmpty) {
  EXPECT_EQ(guild::cell_colour(0), std::nullopt);
  // Empty means the whole byte is zero. 0x10 has zero low bits too, yet it paints colour 0, which
  // is black; 0x1B paints colour 11.
  EXPECT_EQ(guild::cell_colour(0x10), paint::argb(0xFF000000));
  EXPECT_EQ(guild::cell_colour(4), paint::argb(0xFFFF0000));
  EXPECT_EQ(guild::cell_colour(0x1B), paint::argb(0xFF0080FF));
  guild::GuildMark mark{};
  mark[0] = 4;
  // Cells run in rows of eight, so index 9 is column 1 of row 1. With the origin at (10, 20) and
  // cells of 8 points its corner is (18, 28).
  mark[9] = 12;
  paint::RecordingPainter painter(1.5f);
  guild::paint_mark(painter, 10, 20, 8, mark);
  const auto cells = painter.all<paint::shape::FilledRect>();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].colour, paint::argb(0xFFFF0000));
  EXPECT_EQ(cells[1].colour, paint::argb(0xFF0000FF));
  EXPECT_FLOAT_EQ(cells[1].rect.left, 18.0f);
  // 28 × 1.5 = 42 physical pixels; 36 × 1.5 = 54: both whole already.
  EXPECT_FLOAT_EQ(cells[1].rect.top, 28.0f);
  guild::paint_mark(painter, 10.2f, 0, 8, mark);
  // The painter still holds the two cells of the first call, so index 2 is the first cell of this
  // one. 10.2 * 1.5 = 15.3 physical pixels rounds to 15, which is 10 points again.
  EXPECT_FLOAT_EQ(painter.all<paint::shape::FilledRect>()[2].rect.left, 10.0f) << "corners on physical pixels";
}

TEST(GuildMark, TheNamePlateCarriesTheMarkTwoPointsLeftOfTheBracketedName) {
  guild::GuildMark mark{};
  mark[0] = 0x13;  // colour 3
  mark[9] = 0x10;  // colour 0: black, not empty
  // Texts measure half their size a character: "<AB>" is 22 points wide, "<>" 11.
  paint::RecordingPainter painter(2.0f);
  guild::paint_name_plate(painter, 100, 50, {"AB", mark});
  const auto cells = painter.all<paint::shape::FilledRect>();
  ASSERT_EQ(cells.size(), 2u);
  // The text is centred on 107 and 22 wide, so it starts at 96. Two points of gap and the mark's
  // own 12, eight cells of 1.5, put the mark's left edge at 82.
  EXPECT_EQ(cells[0].rect, (paint::Rect{82, 37, 83.5f, 38.5f})) << "107 - 22 / 2 - 14, 50 - 13";
  EXPECT_EQ(cells[0].colour, paint::argb(0xFFFFFFFF));
  EXPECT_EQ(cells[1].rect, (paint::Rect{83.5f, 38.5f, 85, 40}));
  EXPECT_EQ(cells[1].colour, paint::argb(0xFF000000));
  const auto texts = painter.all<paint::shape::Text>();
  ASSERT_FALSE(texts.empty());
  // Reads the last text recorded, so any texts drawn beneath the name do not affect the check.
  EXPECT_EQ(texts.back().text, "<AB>");
  EXPECT_EQ(texts.back().at, (paint::Point{107, 50}));
  EXPECT_EQ(texts.back().anchor, (paint::Anchor{0.5f, 1.0f}));
  EXPECT_EQ(texts.back().font.size, 11.0f);

  painter.clear();
  guild::paint_name_plate(painter, 100, 50, {"", mark});
  EXPECT_EQ(painter.all<paint::shape::Text>().back().text, "<>");
  // The brackets alone are 11 wide, so the mark moves right with the text's edge: 107 - 5.5 - 14 =
  // 87.5. An empty name still gets its plate.
  EXPECT_FLOAT_EQ(painter.all<paint::shape::FilledRect>()[0].rect.left, 87.5f);
}

TEST(GuildMark, GridAndPaletteCellsUnderThePointerEdgesIncluded) {
  const paint::Point o{100, 50};
  EXPECT_EQ(guild::grid_cell_at(o, {100, 50}), 0u);
  // Cells are 22 points wide, and a shared border belongs to the cell on its right.
  EXPECT_EQ(guild::grid_cell_at(o, {122, 50}), 1u);
  // 176 / 22 gives 8 on both axes, one past the last column and row, so the result has to be held
  // at 7: 7 * 8 + 7 = 63.
  EXPECT_EQ(guild::grid_cell_at(o, {276, 226}), 63u) << "the far corner falls in the last cell";
  EXPECT_EQ(guild::grid_cell_at(o, {99.9f, 60}), std::nullopt);
  EXPECT_EQ(guild::grid_cell_at(o, {200, 226.1f}), std::nullopt);
  // Column 3 of the second row: 8 + 3 = 11. The palette has two rows of eight, so it ends at y =
  // 50 + 44 = 94.
  EXPECT_EQ(guild::palette_slot_at(o, {100 + 22 * 3 + 1, 50 + 23}), 11);
  EXPECT_EQ(guild::palette_slot_at(o, {276, 94}), 15);
  EXPECT_EQ(guild::palette_slot_at(o, {150, 95}), std::nullopt);
  guild::GuildMark mark{};
  guild::apply_brush(mark, 5, false, 9);
  EXPECT_EQ(mark[5], 9);
  // With the erase flag set the colour passed is ignored and the cell goes back to empty.
  guild::apply_brush(mark, 5, true, 9);
  EXPECT_EQ(mark[5], 0);
}

TEST(GuildMembers, TheOwnNameHasItsColourOnlineOrNot) {
  paint::RecordingPainter painter;
  const paint::Rect row{0, 0, 200, 20};
  guild::paint_member_row(painter, row, {"我", false, 0, 0x80, true}, "我");
  guild::paint_member_row(painter, row, {"他", true, 0, 0, false}, "我");
  guild::paint_member_row(painter, row, {"她", false, 0, 0, false}, "我");
  const auto texts = painter.all<paint::shape::Text>();
  // Two texts a row, the name first and then the state, so even indexes are names.
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0].colour, abgr(0xffffdc9c));
  // The master's label takes the place of the online state: this row is offline but does not say
  // so.
  EXPECT_EQ(texts[1].text, "盟主");
  EXPECT_EQ(texts[1].colour, abgr(0xff30c8f0));
  EXPECT_EQ(texts[2].colour, abgr(0xfff0f0f0));
  EXPECT_EQ(texts[3].text, "在线");
  EXPECT_EQ(texts[3].colour, abgr(0xff50c840));
  EXPECT_EQ(texts[5].text, "离线");
  EXPECT_EQ(texts[5].colour, abgr(0xff888080));
  // The background leaves one point free above and below, which keeps neighbouring rows apart.
  EXPECT_EQ(painter.all<paint::shape::FilledRect>()[0].rect, (paint::Rect{0, 1, 200, 19}));
}

TEST(ReplySubject, ReOnceAndShortenedByWholeCharacters) {
  EXPECT_EQ(friends::reply_subject("你好"), "Re: 你好");
  // A subject that already starts with "Re:", with or without the space, is returned unchanged, so
  // replies to replies do not pile up prefixes.
  EXPECT_EQ(friends::reply_subject("Re:你好"), "Re:你好");
  EXPECT_EQ(friends::reply_subject("Re: 你好"), "Re: 你好");
  const std::string thirty(30, 'a');
  // The limit is 31 bytes with the prefix counted: 4 + 27. The last three letters are dropped.
  EXPECT_EQ(friends::reply_subject(thirty), "Re: " + std::string(27, 'a'));
  // Fifteen two-byte characters: "Re: " and thirteen of them make 30 bytes; fourteen would be 32.
  std::string chinese;
  for (int i = 0; i < 15; ++i) chinese += "信";
  std::string expected = "Re: ";
  for (int i = 0; i < 13; ++i) expected += "信";
  EXPECT_EQ(friends::reply_subject(chinese), expected);
}

// Owns the lists that a MailView points into. An empty optional means the list has not arrived
// yet, which the panel tells apart from a list that arrived with nothing in it.
struct Mail {
  std::optional<ovrid_client::world::FriendList> friends;
  std::optional<ovrid_client::world::LetterList> letters;
  // Hands out the addresses of the members, so the Mail must outlive the view. The 2 and 50 are
  // the letter count and the limit shown in the mail header.
  friends::MailView view() const { return {&friends, &letters, 2, 50}; }
};

// Sender and time are fixed; tests vary what the rules look at.
ovrid_client::world::Letter letter(std::uint16_t id, std::string title, bool read = false) {
  return {"寄信人", {"2026-12-24", "18:30"}, std::move(title), id, read};
}

TEST(FriendsPanel, HeaderEmptyStateAndButtonsFollowTheLists) {
  Mail mail;
  EXPECT_EQ(friends::header_text(friends::FRIENDS_TAB, mail.view()), "正在读取好友列表…");
  // While loading, the friends tab reports it in the header and leaves the list area blank,
  // whereas the mail tab uses the list area.
  EXPECT_EQ(friends::empty_text(friends::FRIENDS_TAB, mail.view()), std::nullopt);
  EXPECT_EQ(friends::empty_text(friends::MAIL_TAB, mail.view()), "正在读取邮件…");
  mail.friends.emplace();
  EXPECT_EQ(friends::empty_text(friends::FRIENDS_TAB, mail.view()),
            "还没有好友：点击「添加」，或左键点击玩家选择「加为好友」");
  mail.friends->push_back({"甲", true, 0});
  mail.friends->push_back({"乙", false, 0xFF});
  mail.letters.emplace();
  EXPECT_EQ(friends::header_text(friends::FRIENDS_TAB, mail.view()), "好友 2（在线 1）");
  // The 2 comes from the view's count, not from the list, which is still empty here.
  EXPECT_EQ(friends::header_text(friends::MAIL_TAB, mail.view()), "收件箱 2/50  寄信 1000金");
  EXPECT_EQ(friends::empty_text(friends::MAIL_TAB, mail.view()), "收件箱是空的");

  friends::FriendsPanel panel;
  EXPECT_FALSE(friends::button_enabled(panel, mail.view(), 1));
  panel.marked_friend = "丙";
  EXPECT_FALSE(friends::button_enabled(panel, mail.view(), 1)) << "a marked name not in the list";
  panel.marked_friend = "乙";
  EXPECT_TRUE(friends::button_enabled(panel, mail.view(), 1));
  panel.letters_tab = friends::MAIL_TAB;
  panel.marked_letter = 7;
  EXPECT_TRUE(friends::button_enabled(panel, mail.view(), 0));
  // Letter 7 is marked but not in the list yet. A mark alone does not enable reading or deleting;
  // the entry must exist, as with friends.
  EXPECT_FALSE(friends::button_enabled(panel, mail.view(), 1));
  mail.letters->push_back(letter(7, "信"));
  EXPECT_TRUE(friends::button_enabled(panel, mail.view(), 1));
  EXPECT_TRUE(friends::button_enabled(panel, mail.view(), 2));
  const auto rects = friends::button_rects({0, 0, 236, 400});
  // The row is placed from the window's lower right corner: the last button ends at 228 and 392, 8
  // points inside 236 and 400. The buttons checked are 60 by 24.
  EXPECT_EQ(rects[0], (paint::Rect{40, 368, 100, 392}));
  EXPECT_EQ(rects[2], (paint::Rect{168, 368, 228, 392}));
}

TEST(FriendsPanel, TheWriteButtonNeedsEveryTextZenAndNoLetterOnItsWay) {
  const auto letter_to = [](std::string recipient, std::string subject, std::string body, bool sending = false) {
    return friends::WriteLetter{std::move(recipient), std::move(subject), std::move(body), false, sending};
  };
  // Each refused case breaks one rule and keeps the others, with 5000 zen where postage is not the
  // point. Lengths are GBK bytes: the first recipient trims to 2 * 2 + 6 = 10 and passes, one more
  // letter makes 11 and fails. A subject of 31 bytes passes, and exactly 1000 zen is enough.
  struct Case {
    const char* what;
    friends::WriteLetter letter;
    std::uint32_t zen;
    bool can_send;
  } cases[] = {
      {"all good", letter_to(" 战士abcdef ", std::string(31, 's'), "正文"), 1000, true},
      {"recipient of 11 bytes", letter_to("战士abcdefg", "s", "b"), 5000, false},
      {"subject of 32 bytes", letter_to("a", std::string(32, 's'), "b"), 5000, false},
      {"empty body", letter_to("a", "s", ""), 5000, false},
      {"body of 1001 bytes", letter_to("a", "s", std::string(1001, 'b')), 5000, false},
      {"short of postage", letter_to("a", "s", "b"), 999, false},
      {"sending", letter_to("a", "s", "b", true), 5000, false},
  };
  for (const Case& c : cases) EXPECT_EQ(friends::can_send(c.letter, c.zen), c.can_send) << c.what;
}

TEST(FriendsPanel, ClicksAndAnswersChangeThePanelAndRaiseTheirAction) {
  using namespace friends;
  using Action = std::optional<vocab::UserAction>;
  FriendsPanel panel;
  // The second field of a click says whether to open the entry as well. Without it the click only
  // marks.
  EXPECT_EQ(on_list_click(panel, FriendClick{"甲", false}), Action{});
  EXPECT_EQ(panel.marked_friend, "甲");
  EXPECT_FALSE(panel.letter_view);
  EXPECT_EQ(on_list_click(panel, FriendClick{"甲", true}), Action{});
  EXPECT_EQ(panel.letter_view, FriendsDialog{(WriteLetter{"甲", "", "", true, false})});
  // The request goes out at once, and the window opens with no body, holding the letter's id until
  // the text is there.
  EXPECT_EQ(on_list_click(panel, LetterClick{4, true}), Action{UserAction::ReadLetter{4}});
  EXPECT_EQ(panel.letter_view, FriendsDialog{(ReadLetter{std::nullopt, 4})});
  EXPECT_EQ(panel.marked_letter, 4);

  on_panel_closed(panel);
  EXPECT_FALSE(panel.letter_view) << "a read window goes with the panel";
  // The friend marked at the start is still marked after the letter click and the closing, so the
  // new letter is addressed to 甲. The panel is on the friends tab here; the same button numbers
  // mean other things on the mail tab.
  EXPECT_EQ(on_panel_button(panel, 2), Action{});
  EXPECT_EQ(panel.letter_view, FriendsDialog{(WriteLetter{"甲", "", "", true, false})});
  on_panel_closed(panel);
  EXPECT_TRUE(panel.letter_view) << "a letter being written stays";

  EXPECT_EQ(on_panel_button(panel, 1), Action{});
  EXPECT_EQ(panel.letter_view, FriendsDialog{DeleteFriend{"甲"}}) << "the friends tab asks before deleting";
  // Confirming closes the question and moves the name from the mark to pending_friend_delete, so
  // it is still known after the mark is gone.
  EXPECT_EQ(apply_answer(panel, answer::DeleteFriend{"甲"}), Action{UserAction::DeleteFriend{"甲"}});
  EXPECT_FALSE(panel.letter_view);
  EXPECT_FALSE(panel.marked_friend);
  EXPECT_EQ(panel.pending_friend_delete, "甲");

  panel.letters_tab = MAIL_TAB;
  EXPECT_EQ(on_panel_button(panel, 2), Action{UserAction::DeleteLetter{4}}) << "the mail tab deletes at once";
  // The mark has to go together with the letter, or the read button pressed next would ask for a
  // deleted one.
  EXPECT_FALSE(panel.marked_letter);
  EXPECT_FALSE(panel.letter_view);
  EXPECT_EQ(on_panel_button(panel, 1), Action{}) << "nothing marked to read";

  panel.letter_view = WriteLetter{"乙", "s", "b", false, false};
  EXPECT_EQ(apply_answer(panel, answer::Send{"乙", "s", "b"}), Action{(UserAction::SendLetter{"乙", "s", "b"})});
  EXPECT_TRUE(std::get<WriteLetter>(*panel.letter_view).sending) << "the window stays until the answer";
  EXPECT_EQ(apply_answer(panel, answer::Reply{"丙", "Re: x"}), Action{});
  // A reply replaces the open window with a fresh letter: the sending flag is cleared and the body
  // starts empty. Nothing is raised until it is sent.
  EXPECT_EQ(panel.letter_view, FriendsDialog{(WriteLetter{"丙", "Re: x", "", true, false})});
  EXPECT_EQ(apply_answer(panel, answer::AddFriend{"丁"}), Action{UserAction::AddFriend{"丁"}});
  EXPECT_EQ(panel.pending_friend_add, "丁");
  panel.letter_view = ReadLetter{"body", 9};
  panel.marked_letter = 9;
  EXPECT_EQ(apply_answer(panel, answer::DeleteLetter{9}), Action{UserAction::DeleteLetter{9}});
  // Deleting from the read window clears the list's mark too, just as the panel's own button does.
  EXPECT_FALSE(panel.marked_letter);
  panel.letter_view = AddFriend{};
  EXPECT_EQ(apply_answer(panel, answer::Close{}), Action{});
  EXPECT_FALSE(panel.letter_view);
}

TEST(FriendsPanel, RowsShowOnlineServersAndUnreadLetters) {
  paint::RecordingPainter painter;
  friends::paint_friend_row(painter, {0, 0, 200, 20}, {"甲", true, 2}, true);
  friends::paint_friend_row(painter, {0, 20, 200, 40}, {"乙", false, 0xFF}, false);
  friends::paint_letter_row(painter, {0, 40, 200, 74}, letter(1, "新信"), false);
  friends::paint_letter_row(painter, {0, 74, 200, 108}, letter(2, "旧信", true), false);
  const auto texts = painter.all<paint::shape::Text>();
  // Friend rows and letter rows give two texts each, so row n starts at index 2n.
  ASSERT_EQ(texts.size(), 8u);
  // Servers are numbered from 0 in the data and from 1 on screen, so 2 shows as 3.
  EXPECT_EQ(texts[1].text, "3 服务器");
  EXPECT_EQ(texts[1].colour, abgr(0xff50c840));
  EXPECT_EQ(texts[3].text, "离线");
  EXPECT_EQ(texts[4].colour, abgr(0xfff0f0f0));
  EXPECT_EQ(texts[5].text, "寄信人  2026-12-24 18:30");
  EXPECT_EQ(texts[5].font.size, 11);
  EXPECT_EQ(texts[6].colour, abgr(0xffd8d0d0));
  const auto boxes = painter.all<paint::shape::FilledRect>();
  // The first row was painted as marked and the second was not; the background colour is what
  // differs.
  EXPECT_EQ(boxes[0].colour, abgr(0xff4a343a));
  EXPECT_EQ(boxes[1].colour, abgr(0xff261e20));
  // A friend's dot is drawn online or not, while a letter's dot disappears once the letter is
  // read.
  EXPECT_EQ(painter.all<paint::shape::FilledCircle>().size(), 3u) << "two status dots and one unread dot";
}

}  // namespace
}  // namespace ovrid_gui

namespace ovrid_gui {
namespace {

using guild::GuildDialog;
using Action = std::optional<vocab::UserAction>;
using vocab::UserAction;
using modals::ModalAnswer;

TEST(GuildDialogFlow, QuestionFormAndRepliesInTheirOrder) {
  std::optional<GuildDialog> dialog = guild::MasterPrompt{77};
  // No answer yet must leave the prompt as it is, since this can be called before the player has
  // chosen.
  EXPECT_EQ(guild::apply_master_answer(dialog, ModalAnswer::None), Action{});
  EXPECT_EQ(guild::apply_master_answer(dialog, ModalAnswer::Confirmed), Action{UserAction::GuildMasterAnswer{true}});
  // The 77 travels from the prompt through the waiting state into the form, where it is the last
  // field.
  EXPECT_EQ(dialog, GuildDialog{guild::AwaitingForm{77}}) << "nothing shows while the answer is awaited";
  guild::open_create_form(dialog);
  ASSERT_TRUE(dialog && std::holds_alternative<guild::GuildCreateForm>(*dialog));
  const auto& form = std::get<guild::GuildCreateForm>(*dialog);
  EXPECT_EQ(form, (guild::GuildCreateForm{"", {}, true, false, false, 4, 77}));

  guild::GuildMark mark{};
  mark[0] = 3;
  EXPECT_EQ(guild::apply_form_answer(dialog, guild::FormCreate{"天空", mark}),
            Action{(UserAction::CreateGuild{"天空", mark})});
  // Submitting keeps the form open with its creating flag set, which blocks a second submission
  // until a reply comes.
  EXPECT_TRUE(std::get<guild::GuildCreateForm>(*dialog).creating);
  // A failure clears creating and sets failed, so the player sees the reason line and can try
  // again with the same form.
  guild::create_failed(dialog, true);
  EXPECT_FALSE(std::get<guild::GuildCreateForm>(*dialog).creating);
  EXPECT_TRUE(std::get<guild::GuildCreateForm>(*dialog).failed);
  // Leaving the form sends the same refusal as declining the first question, because the earlier
  // yes has already gone out.
  EXPECT_EQ(guild::apply_form_answer(dialog, guild::FormCancel{}), Action{UserAction::GuildMasterAnswer{false}});
  EXPECT_FALSE(dialog);

  guild::open_create_form(dialog);
  // The form opens only out of the waiting state, so a late reply cannot bring a cancelled dialog
  // back.
  EXPECT_FALSE(dialog) << "a reply after the dialog closed opens nothing";
  dialog = guild::MasterPrompt{5};
  EXPECT_EQ(guild::apply_master_answer(dialog, ModalAnswer::Cancelled), Action{UserAction::GuildMasterAnswer{false}});
  EXPECT_FALSE(dialog);
}

TEST(GuildDialogFlow, LeavingSaysTheChatCommandOfTheRole) {
  // `open` is changed by the call: an answer closes the question, and None leaves it showing.
  bool open = true;
  EXPECT_EQ(guild::apply_leave_answer(open, true, ModalAnswer::None), std::nullopt);
  EXPECT_TRUE(open);
  // The second argument picks the command: true dissolves the guild, false only leaves it.
  EXPECT_EQ(guild::apply_leave_answer(open, true, ModalAnswer::Confirmed), Action{UserAction::Say{"/解散战盟"}});
  EXPECT_FALSE(open);
  // The answer before closed the question, so it is opened again for each new case.
  open = true;
  EXPECT_EQ(guild::apply_leave_answer(open, false, ModalAnswer::Confirmed), Action{UserAction::Say{"/退盟"}});
  open = true;
  // Cancelling raises nothing but still closes the question.
  EXPECT_EQ(guild::apply_leave_answer(open, false, ModalAnswer::Cancelled), std::nullopt);
  EXPECT_FALSE(open);
}

}  // namespace
}  // namespace ovrid_gui

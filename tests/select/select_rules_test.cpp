// The select screen's rules without a display: names, places, flags, buttons, keys and submits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arts/entity_pictures.hpp"
#include "select/card_layout.hpp"
#include "select/classes/classes.hpp"
#include "select/select_rules.hpp"
#include "select/texts.hpp"

namespace ovrid_gui::select {
namespace {

namespace client = ovrid_client::client;
namespace proto = ovrid_client::proto;

// The defaults give a character that can be deleted, since level 10 is under the limit of 220, so
// a test passes a level only where the level matters.
CharacterEntry entry(std::string name, std::uint8_t slot, std::uint16_t level = 10, std::uint8_t class_byte = 0) {
  CharacterEntry e;
  e.name = std::move(name);
  e.slot = slot;
  e.level = level;
  e.class_byte = class_byte;
  return e;
}

// A code without a name of its own takes the plain name of its group: 4 reads like 0, and 33 and
// 70 get names that differ from those of 48 and 78. From 128 up the table expects one name, with
// 128, 129 and 255 as the samples.
TEST(ClassNames, NamedCodesGroupsAndTheTopRange) {
  struct Case {
    std::uint8_t code;
    std::string_view name;
  };
  for (const Case& c : std::initializer_list<Case>{{0, "魔法师"}, {16, "魔导师"}, {30, "神导师"}, {48, "骑士"},
                                                   {62, "神骑士"}, {78, "神射手"}, {80, "圣射手"}, {120, "剑圣"},
                                                   {4, "魔法师"}, {33, "剑士"}, {70, "弓箭手"}, {127, "魔剑士"},
                                                   {128, "圣导师"}, {129, "圣导师"}, {255, "圣导师"}}) {
    EXPECT_EQ(class_name(c.code), c.name) << int(c.code);
  }
  // The pictures follow the same grouping as the names: 200 shares the figure index of 128, and 4
  // still finds a figure although the code has no name of its own.
  EXPECT_EQ(arts::class_index(200), arts::class_index(128));
  EXPECT_EQ(arts::CLASS_FIGURES[arts::class_index(200)][0], "..c.cc.c..");
  EXPECT_EQ(arts::CLASS_FIGURES[arts::class_index(4)][0], "....oo....");
  // This is the opposite direction, from a class index to the byte that stands for it. Index 1 is
  // also the class a new create window starts with.
  EXPECT_EQ(class_byte_of_index(1), 32);
  EXPECT_EQ(class_byte_of_index(4), 128);
}

// The width is shared by five places, 800 / 5 = 160, so the first centre is 80. The foot line lies
// at 76 % of the height, 600 * 0.76 = 456. The figure is an 80 point square standing on that line,
// and the plate is 50 high and ends 14 above the figure (362 against 376).
TEST(CardPlaces, EightHundredPointsWide) {
  const auto places = card_rects({0, 0, 800, 600});
  // Places of 160 points from x = 0; plates capped at 136; foot line at 456.
  const std::array<float, 5> centres{80, 240, 400, 560, 720};
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(places[i].foot_x, centres[i]);
    EXPECT_EQ(places[i].foot_y, 456);
    EXPECT_EQ(places[i].figure, (Rect{centres[i] - 40, 376, centres[i] + 40, 456}));
    EXPECT_EQ(places[i].plate, (Rect{centres[i] - 68, 312, centres[i] + 68, 362}));
  }
}

// A fifth of 1200 would be 240, so the limit of 180 applies and the spare width is split between
// both sides: (1200 - 5 * 180) / 2 = 150. On the narrow screen the plate is 8 less than its place,
// 120 - 8 = 112; at 800 points that would give 152, which is why the limit of 136 applies there.
TEST(CardPlaces, WideScreensKeepPlacesOf180CentredAndNarrowOnesShrinkThePlate) {
  const auto wide = card_rects({0, 0, 1200, 700});
  // Row of 900 centred: left end 150, centres 240 + 180 i.
  for (std::size_t i = 0; i < wide.size(); ++i) EXPECT_EQ(wide[i].foot_x, 240 + 180.0f * static_cast<float>(i));
  // The foot line depends on the height alone: 700 * 0.76 = 532.
  EXPECT_EQ(wide[0].foot_y, 532);
  EXPECT_EQ(wide[0].plate.width(), 136);
  // 600 wide: places of 120, plates of 112.
  const auto narrow = card_rects({0, 0, 600, 600});
  EXPECT_EQ(narrow[0].plate.width(), 112);
  EXPECT_EQ(narrow[1].foot_x, 180);
}

// Two entries share slot 1, and "b" must stay ahead of "b2" as in the list, so the sort has to be
// stable.
TEST(Cards, OrderedBySlotKeepingListOrderAndAtMostFive) {
  const std::vector list{entry("c", 3), entry("a", 0), entry("b", 1), entry("b2", 1)};
  const auto cards = shown_cards(list);
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[0].name, "a");
  EXPECT_EQ(cards[1].name, "b");
  EXPECT_EQ(cards[2].name, "b2");
  EXPECT_EQ(cards[3].name, "c");
  std::vector<CharacterEntry> many;
  // The slots run backwards, from n0 in slot 6 to n6 in slot 0. Sorting before cutting keeps n6 to
  // n2; cutting the list to five first would lose n5 and n6 and put n4 in front.
  for (std::uint8_t i = 0; i < 7; ++i) many.push_back(entry("n" + std::to_string(i), static_cast<std::uint8_t>(6 - i)));
  const auto five = shown_cards(many);
  ASSERT_EQ(five.size(), 5u);
  EXPECT_EQ(five.front().name, "n6");
  EXPECT_EQ(five.back().name, "n2");
}

// The number of cards is an argument separate from the list, so passing 5 with a list of two is
// enough to close creation. Entering and an open window are checked one at a time, with the other
// cleared, so that each is seen to stop interaction by itself.
TEST(Flags, EnteringAndWindowsStopInteractionAndFiveCardsStopCreating) {
  const std::vector list{entry("a", 0), entry("b", 1)};
  SelectScreen screen;
  std::optional<std::string> entering;
  auto flags = screen_flags(list, 2, entering, screen);
  EXPECT_TRUE(flags.interactive);
  EXPECT_TRUE(flags.can_create);
  EXPECT_FALSE(screen_flags(list, 5, entering, screen).can_create);
  entering = "b";
  flags = screen_flags(list, 2, entering, screen);
  EXPECT_TRUE(flags.entering);
  EXPECT_FALSE(flags.interactive);
  EXPECT_FALSE(flags.can_create);
  entering.reset();
  open_create_window(screen);
  EXPECT_FALSE(screen_flags(list, 2, entering, screen).interactive);
}

// The two names are checked against different collections. The entering name survives as long as
// the full list has it, while the chosen name must belong to a card on the screen. That is why "f"
// is kept as the first and dropped as the second.
TEST(Flags, NamesTheListNoLongerHoldsAreForgotten) {
  const std::vector list{entry("a", 0), entry("b", 1), entry("f", 9)};
  const std::vector cards{list[0], list[1]};  // "f" is listed but not shown
  SelectScreen screen;
  screen.chosen_name = "f";
  std::optional<std::string> entering = "f";
  forget_vanished_names(list, cards, entering, screen);
  EXPECT_EQ(entering, "f");
  EXPECT_EQ(screen.chosen_name, std::nullopt);
  entering = "gone";
  forget_vanished_names(list, cards, entering, screen);
  EXPECT_EQ(entering, std::nullopt);
}

// The row is indexed in the order create, back, enter, delete. Enter and delete need a chosen card
// and share one hint when there is none; delete has the level limit on top of that.
TEST(ButtonRow, EmptyListFullListAndTheDeleteLevel) {
  SelectScreen screen;
  const std::optional<std::string> none;
  auto row = button_row(screen_flags({}, 0, none, screen), {}, screen);
  EXPECT_TRUE(row[0].enabled);
  EXPECT_TRUE(row[1].enabled);
  EXPECT_FALSE(row[2].enabled);
  EXPECT_EQ(row[2].disabled_hover, "先点击选择一个角色");
  EXPECT_FALSE(row[3].enabled);
  EXPECT_EQ(row[3].disabled_hover, "先点击选择一个角色");

  std::vector<CharacterEntry> five;
  // Levels run from 219 to 223, so n0 and n1 lie on either side of the limit: 219 may be deleted
  // and 220 may not.
  for (std::uint8_t i = 0; i < 5; ++i) five.push_back(entry("n" + std::to_string(i), i, 219 + i));
  screen.chosen_name = "n0";
  row = button_row(screen_flags(five, 5, none, screen), five, screen);
  EXPECT_FALSE(row[0].enabled);
  EXPECT_EQ(row[0].disabled_hover, "角色已满（最多 5 个）");
  EXPECT_TRUE(row[2].enabled);
  EXPECT_TRUE(row[3].enabled);  // level 219
  screen.chosen_name = "n1";
  row = button_row(screen_flags(five, 5, none, screen), five, screen);
  EXPECT_FALSE(row[3].enabled);
  EXPECT_EQ(row[3].disabled_hover, "220级以上的角色不能删除");

  const std::optional<std::string> entering = "n1";
  row = button_row(screen_flags(five, 5, entering, screen), five, screen);
  EXPECT_FALSE(row[2].enabled);
  EXPECT_FALSE(row[3].enabled);
  EXPECT_TRUE(row[1].enabled);  // going back stays possible while entering
  // An open window blocks even the back button, which entering leaves enabled.
  open_create_window(screen);
  EXPECT_FALSE(button_row(screen_flags(five, 5, none, screen), five, screen)[1].enabled);
}

// Buttons stand 110 apart in two pairs, 524 being 76 above the foot of the screen. The left pair
// is measured from the left edge (16, 126) and the right pair from the right edge (800 - 226 =
// 574, 800 - 116 = 684).
TEST(ButtonRow, CornersFollowTheScreenEdges) {
  const auto corners = row_button_corners({0, 0, 800, 600});
  EXPECT_EQ(corners[0], (std::array<float, 2>{16, 524}));
  EXPECT_EQ(corners[1], (std::array<float, 2>{126, 524}));
  EXPECT_EQ(corners[2], (std::array<float, 2>{574, 524}));
  EXPECT_EQ(corners[3], (std::array<float, 2>{684, 524}));
}

// The first flag is a step back, the second a step forward. With no choice, or with a name that is
// not among the cards, either direction picks the first card. The ends do not wrap: back from "a"
// stays on "a" and forward from "c" stays on "c". With no cards there is nothing to choose.
TEST(ArrowKeys, StepWithinTheCardsAndBackWins) {
  const std::vector cards{entry("a", 0), entry("b", 1), entry("c", 2)};
  const std::optional<std::string> none;
  EXPECT_EQ(arrow_choice(cards, none, false, true), "a");
  EXPECT_EQ(arrow_choice(cards, none, true, false), "a");
  EXPECT_EQ(arrow_choice(cards, std::optional<std::string>("gone"), false, true), "a");
  EXPECT_EQ(arrow_choice(cards, std::optional<std::string>("a"), true, false), "a");
  EXPECT_EQ(arrow_choice(cards, std::optional<std::string>("a"), false, true), "b");
  EXPECT_EQ(arrow_choice(cards, std::optional<std::string>("c"), false, true), "c");
  EXPECT_EQ(arrow_choice(cards, std::optional<std::string>("b"), true, true), "a");
  EXPECT_EQ(arrow_choice({}, none, false, true), std::nullopt);
}

// The states are added without clearing the earlier ones, so the last check runs with both a
// notice and an entering name set and proves which one wins. The failure prefix is added by the
// status line; the notice holds only the reason.
TEST(StatusLine, EnteringBeforeTheNoticeBeforeTheWelcome) {
  const std::vector list{entry("a", 0)};
  SelectScreen screen;
  std::optional<std::string> entering;
  EXPECT_EQ(status_line(screen_flags(list, 1, entering, screen), entering, screen).text, "欢迎来到青岚幻纪！");
  screen.notice = "现在不能进入";
  auto line = status_line(screen_flags(list, 1, entering, screen), entering, screen);
  EXPECT_EQ(line.text, "进入失败：现在不能进入");
  EXPECT_EQ(line.tone, StatusTone::Failure);
  entering = "a";
  line = status_line(screen_flags(list, 1, entering, screen), entering, screen);
  EXPECT_EQ(line.text, "正在进入 a…");
}

TEST(CreateSubmit, TrimsChecksDuplicatesFirstAndMarksTheWindowBusy) {
  const std::vector cards{entry("Taken", 0), entry("12345", 1)};
  struct Case {
    std::string input;
    std::optional<std::string> sent;
    std::optional<std::string> error;
  };
  // A Chinese character counts as two bytes here, not the three of UTF-8: five make exactly 10 and
  // pass, six make 12 and fail. Trimming removes outer spaces only, so "a b" is refused for its
  // inner space and a field of spaces counts as empty.
  const std::vector<Case> cases{
      {"  Hero7 ", "Hero7", std::nullopt},
      {"五个汉字啊", "五个汉字啊", std::nullopt},
      {"六个汉字六个", std::nullopt, "角色名太长：最多 10 个字节（5 个汉字）"},
      {"55555", std::nullopt, "角色名至少需要包含一个字母或汉字"},
      {"a b", std::nullopt, "角色名不能含有空格"},
      {"   ", std::nullopt, "请输入角色名"},
      {"Taken", std::nullopt, "这个名字已经有人用了"},
      {" 12345", std::nullopt, "这个名字已经有人用了"},  // the duplicate test comes before the digits rule
      {"taken", "taken", std::nullopt},                 // no case folding
      {"😀", std::nullopt, "角色名含有不支持的字符"},
  };
  for (const Case& c : cases) {
    // Each case needs a new window, because a request that was sent leaves the window busy. The
    // old error shows that success clears it and a refusal replaces it, and class 3 differs from
    // the default so that a request ignoring the choice would be noticed.
    CreateWindow window;
    window.class_index = 3;
    window.input = c.input;
    window.error = "old";
    const auto request = submit_create(window, cards);
    EXPECT_EQ(window.input, c.input) << "the field keeps what was typed";
    if (c.sent) {
      ASSERT_TRUE(request) << c.input;
      EXPECT_EQ(request->name, *c.sent);
      EXPECT_EQ(request->class_index, 3);
      EXPECT_TRUE(window.busy);
      EXPECT_EQ(window.error, std::nullopt);
    } else {
      EXPECT_FALSE(request) << c.input;
      EXPECT_FALSE(window.busy);
      EXPECT_EQ(window.error, c.error) << c.input;
    }
  }
}

// The calls build on one window. The refused ones must not mark it busy, or the request for the
// level 219 character would fail; that request then sets busy, which is what stops the last call.
TEST(DeleteSubmit, OnlyBelowLevel220AndNotTwice) {
  const auto low = entry("low", 0, 219);
  const auto high = entry("high", 1, 220);
  DeleteWindow window;
  window.input = "low";
  EXPECT_FALSE(submit_delete(window, &high));
  // Without a card there is nothing to delete, so a null pointer gives no request.
  EXPECT_FALSE(submit_delete(window, nullptr));
  window.error = "old";
  const auto request = submit_delete(window, &low);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->name, "low");
  EXPECT_TRUE(window.busy);
  EXPECT_EQ(window.error, std::nullopt);
  EXPECT_FALSE(submit_delete(window, &low));
}

// A new window asks for the keyboard focus only once it is drawn, so right after opening
// input_focused is still false.
TEST(Windows, OpeningClearsTheNoticeAndStartsFresh) {
  SelectScreen screen;
  screen.notice = "x";
  open_create_window(screen);
  const auto* create = std::get_if<CreateWindow>(&screen.window);
  ASSERT_TRUE(create);
  EXPECT_EQ(create->class_index, 1);
  EXPECT_TRUE(create->input.empty());
  EXPECT_FALSE(create->input_focused);
  EXPECT_EQ(screen.notice, std::nullopt);
  // This replaces the create window inside the variant, so the pointer `create` must not be used
  // from here on.
  open_delete_window(screen, "a");
  ASSERT_TRUE(std::holds_alternative<DeleteWindow>(screen.window));
  EXPECT_EQ(std::get<DeleteWindow>(screen.window).input, "a");
}

// Answers of the client use the same wording as the checks made before sending, so a taken or
// overlong name reads the same whichever side finds it. A refusal with the server's own text shows
// that text unchanged; one without it gets a fixed sentence.
TEST(Texts, RepliesOfTheClient) {
  EXPECT_EQ(character_error_text(client::CreateCharacterError::NotAtCharacterList), "现在不能创建角色");
  EXPECT_EQ(character_error_text(client::CreateCharacterError::bad_name(proto::NameError::too_long(12))),
            "角色名太长：最多 10 个字节（5 个汉字）");
  EXPECT_EQ(character_error_text(client::CreateCharacterError::SlotsFull), "角色已满（最多 5 个）");
  EXPECT_EQ(character_error_text(client::CreateCharacterError::NameTaken), "这个名字已经有人用了");
  EXPECT_EQ(character_error_text(client::CreateCharacterError::refused("禁用的名字")), "禁用的名字");
  EXPECT_EQ(character_error_text(client::CreateCharacterError::Refused), "服务器拒绝了创建");
  EXPECT_EQ(character_error_text(client::CreateCharacterError::NoAnswer), "服务器没有回应");
  EXPECT_EQ(character_error_text(client::CreateCharacterError::ClientStopped), "连接已断开");
  EXPECT_EQ(delete_error_text(client::DeleteCharacterError::NotAtCharacterList), "现在不能删除角色");
  EXPECT_EQ(delete_error_text(client::DeleteCharacterError::NoSuchCharacter), "账号里没有这个角色");
  EXPECT_EQ(delete_error_text(client::DeleteCharacterError::refused("还在战盟里")), "还在战盟里");
  EXPECT_EQ(delete_error_text(client::DeleteCharacterError::Refused), "服务器拒绝了删除");
  EXPECT_EQ(delete_error_text(client::DeleteCharacterError::NoAnswer), "服务器没有回应");
  EXPECT_EQ(enter_error_text(client::EnterError::NotChoosing), "现在不能进入");
  EXPECT_EQ(enter_error_text(client::EnterError::NoSuchCharacter), "账号里没有这个角色");
  EXPECT_EQ(enter_error_text(client::EnterError::ClientStopped), "连接已断开");
}

}  // namespace
}  // namespace ovrid_gui::select

// The Square and Castle entry and result windows on a GUI context without a window.

#include <gtest/gtest.h>

#include "items/item_maker.hpp"

#include "castle/windows.hpp"
#include "kit/gui_harness.hpp"
#include "square/windows.hpp"

namespace ovrid_gui::windows_test {
namespace {

// A point near the screen's corner; the tests using it need it to stay outside the window.
const ImVec2 backdrop{5, 5};

// The slot comes first and all four numbers have one type, so a swapped pair would still compile.
// Named fields keep the order straight from here on.
ovrid_client::proto::msg::ItemRecord item(std::uint8_t slot, std::uint8_t group, std::uint8_t index,
                                          std::uint8_t level) {
  return items::test::make_item({.group = group, .index = index, .level = level, .slot = slot});
}

ovrid_client::client::OwnCharacter character(ovrid_client::ClassByte class_byte, std::uint16_t level) {
  ovrid_client::client::OwnCharacter own;
  own.class_byte = class_byte;
  own.level = level;
  return own;
}

class SquareEntry : public GuiHarness {
 protected:
  // The body runs the window for a frame and keeps only real answers, so the list stays empty
  // until the player chooses something. The lambda holds this, so changes a test makes to the
  // fixture show in the next frame.
  std::function<void(input::FrameInput&)> body() {
    return [this](input::FrameInput& keys) {
      auto answer = square::show_entry(event, own, inventory, keys);
      if (!std::holds_alternative<std::monostate>(answer)) answers.push_back(answer);
    };
  }
  square::SquareEvent event = [] {
    square::SquareEvent e;
    e.entry_open = true;
    e.npc = 40;
    return e;
  }();
  // Level 120 falls in the 111-160 band, which is row 2 for this class.
  ovrid_client::client::OwnCharacter own = character(0x70, 120);  // square 2 in the first column
  ovrid_client::world::Inventory inventory;
  std::vector<square::EntryAnswer> answers;
};

TEST_F(SquareEntry, OnlyTheOwnRowIsEnabledAndWithoutATicketTheWindowStays) {
  settle(body());
  EXPECT_TRUE(enabled("###square 2"));
  EXPECT_FALSE(enabled("###square 1"));
  EXPECT_FALSE(enabled("###square 3"));
  hover("###square 1", body());
  EXPECT_FALSE(shown("需要 +1 试炼广场通行证")) << "only the own row names its ticket";
  hover("###square 2", body());
  EXPECT_TRUE(shown("需要 +2 试炼广场通行证"));
  // A click without a ticket gives an answer but no action to send, and it must neither close the
  // window nor mark the event busy, or the player couldn't try again.
  click("###square 2", body());
  EXPECT_EQ(answers, std::vector<square::EntryAnswer>{square::MissingTicket{}});
  EXPECT_EQ(square::entry_action(answers[0]), std::nullopt) << "the prompt layer logs the missing ticket";
  EXPECT_TRUE(event.entry_open);
  EXPECT_FALSE(event.busy);
}

TEST_F(SquareEntry, AChosenTicketClosesTheWindowAndMarksTheRequestBusy) {
  // Both items are tickets, but only the one in slot 30 has level 2, the level square 2 asks for.
  // The answer therefore names square 2 and slot 30, not the first ticket found.
  inventory[14] = item(14, 14, 19, 0);
  inventory[30] = item(30, 14, 19, 2);
  settle(body());
  click("###square 2", body());
  EXPECT_EQ(answers, std::vector<square::EntryAnswer>{(square::Enter{2, 30})});
  EXPECT_EQ(square::entry_action(answers[0]), vocab::UserAction{(vocab::UserAction::EnterSquare{2, 30})});
  EXPECT_FALSE(event.entry_open);
  EXPECT_TRUE(event.busy);
  // Reopened by hand with busy still set: the open flag alone doesn't enable the row.
  event.entry_open = true;
  settle(body());
  EXPECT_FALSE(enabled("###square 2")) << "no second click while the answer is awaited";
}

TEST_F(SquareEntry, TheBackdropAndCloseButtonCloseWithoutAnAnswer) {
  settle(body());
  click_at(backdrop, body());
  EXPECT_FALSE(event.entry_open);
  // The first close cleared the flag, so the window has to be opened and settled again before its
  // button can be clicked.
  event.entry_open = true;
  settle(body());
  click("关闭", body());
  EXPECT_FALSE(event.entry_open);
  EXPECT_TRUE(answers.empty());
}

TEST_F(SquareEntry, ACharacterBelowEveryBandHasNoRowToClick) {
  // This class's first square starts at level 15, so level 10 matches no band and all six rows
  // stay disabled.
  own = character(0x10, 10);
  settle(body());
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(enabled("###square " + std::to_string(n)));
}

TEST_F(GuiHarness, TheCastleSevenTakesASixCloak) {
  castle::CastleEvent event;
  event.entry_open = true;
  // Level 400 is in the top band, 311 and above, which is castle 7.
  const auto own = character(0x10, 400);
  // The slot is given twice, as the map's key and in the item, and the two must agree. The cloak
  // has level 6, so castle 7 can only accept it as the substitute.
  ovrid_client::world::Inventory inventory{{20, item(20, 13, 18, 6)}};
  std::vector<square::EntryAnswer> answers;
  const auto body = [&](input::FrameInput& keys) {
    auto answer = castle::show_entry(event, own, inventory, keys);
    if (!std::holds_alternative<std::monostate>(answer)) answers.push_back(answer);
  };
  settle(body);
  EXPECT_TRUE(enabled("###castle 7"));
  hover("###castle 7", body);
  EXPECT_FALSE(shown("需要 +7 透明披风")) << "the cloak was found";
  click("###castle 7", body);
  EXPECT_EQ(answers, std::vector<square::EntryAnswer>{(square::Enter{7, 20})});
  EXPECT_EQ(castle::entry_action(answers[0]), vocab::UserAction{(vocab::UserAction::EnterCastle{7, 20})});
  EXPECT_TRUE(event.busy);
}

TEST_F(GuiHarness, ResultWindowsCloseOnTheirButtonOrEscape) {
  square::SquareEvent square_event;
  // The ranking being set is what keeps the window open, and closing it empties the optional. The
  // own name isn't in the list, so there is no own rank.
  square_event.ranking = square::EventRanking{{{"勇者", 120, 3000, 5000}}, square::RankRow{"我", 10, 20, 30}, std::nullopt};
  castle::CastleEvent castle_event;
  const auto square_body = [&](input::FrameInput& keys) { square::show_result(square_event, keys); };
  const auto castle_body = [&](input::FrameInput& keys) { castle::show_result(castle_event, keys); };
  settle(square_body);
  click("确定", square_body);
  EXPECT_FALSE(square_event.ranking);
  // The result is set only now, after the Square's window has closed, so Escape has one window to
  // act on.
  castle_event.result = castle::CastleResult{"我", 7, 8, 9, true};
  settle(castle_body);
  press(input::Key::Escape, castle_body);
  EXPECT_FALSE(castle_event.result);
}

}  // namespace
}  // namespace ovrid_gui::windows_test

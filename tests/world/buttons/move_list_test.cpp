// The move list: its rows, their heights from the area, the hit test on row borders and the
// click that sends the character to a gate.

#include <gtest/gtest.h>

#include <set>

#include "world/buttons/move_list.hpp"
#include "world/buttons/move_list_click.hpp"

namespace ovrid_gui::world::buttons {
namespace {

using paint::Point;
using paint::Rect;

// Putting the names in a set makes a repeated gate lower the count, so equality with MOVE_ROWS
// holds just when each name is distinct.
TEST(MoveDestinations, TwentyNineDistinctGatesInTheirOrder) {
  std::set<std::string_view> names;
  for (const MoveDestination& d : MOVE_DESTINATIONS) names.insert(d.name);
  EXPECT_EQ(names.size(), MOVE_ROWS);
  EXPECT_EQ(MOVE_DESTINATIONS[0].name, "竞技场");
  EXPECT_EQ(MOVE_DESTINATIONS[1].level, 10);
  EXPECT_EQ(MOVE_DESTINATIONS[1].zen, 100u);
  EXPECT_EQ(MOVE_DESTINATIONS[23].zen, 500000u);
  EXPECT_EQ(MOVE_DESTINATIONS[28].name, "奥尔丹遗址");
  EXPECT_EQ(MOVE_DESTINATIONS[28].zen, 1000000u);
  // The command is plain chat text built from a zero-based row index, so reordering the gates
  // changes what each row sends.
  EXPECT_EQ(move_command(4), "/move 霜啸谷2");
}

TEST(MoveListLayout, RowHeightFollowsTheAreaWithinItsBounds) {
  struct Case {
    float area_height;
    float row_height;
  };
  // The height is (area height - 94) / 29, held between 14 and 20. 600 gives 506 / 29, about 17.4;
  // 400 gives about 10.6 and is raised to 14; 1000 gives about 31.2 and is cut to 20; 558 gives
  // exactly 16.
  for (const Case c : {Case{600, (600.0f - 94) / 29}, Case{400, 14}, Case{1000, 20}, Case{94 + 29 * 16, 16}}) {
    const MoveListLayout l = move_list_layout({10, 28, 250, 28 + c.area_height});
    EXPECT_FLOAT_EQ(l.row_height, c.row_height) << c.area_height;
    EXPECT_FLOAT_EQ(l.panel.bottom, 28 + 29 * c.row_height + 94) << c.area_height;
  }
  const MoveListLayout l = move_list_layout({10, 28, 250, 628});
  EXPECT_EQ(l.panel.left, 10);
  EXPECT_EQ(l.panel.right, 250);
  EXPECT_EQ(l.first_row_top, 28 + 56);
  const float body = 29 * l.row_height;
  // The bar sits 8 points in from both sides and starts 8 below the last row, since the rows begin
  // at 56 and it begins at body + 64. It is 22 tall, which leaves 8 to the panel's bottom at body
  // + 94.
  EXPECT_EQ(l.close_bar, (Rect{18, 28 + body + 64, 242, 28 + body + 86}));
  // An area of 400 points is too short for 29 rows of the lowest height: the list overhangs it.
  EXPECT_GT(move_list_layout({0, 0, 240, 400}).panel.bottom, 400);
}

TEST(MoveListRow, BordersBelongToTheUpperRowAndTheSidesAreIncluded) {
  const MoveListLayout l = move_list_layout({0, 0, 240, 94 + 29 * 20});  // rows of 20 points from y 56
  struct Case {
    Point at;
    std::optional<std::size_t> row;
  };
  // The border between rows 3 and 4 lies at y 136: that point still hits row 3, and 136.01 hits
  // row 4. The top edge of the first row, the bottom edge of the last and the sides at x 8 and 232
  // all count as hits.
  for (const Case c : {Case{{100, 56}, 0}, Case{{100, 56 + 4 * 20}, 3}, Case{{100, 56 + 4 * 20 + 0.01f}, 4},
                       Case{{8, 60}, 0}, Case{{232, 60}, 0}, Case{{7.9f, 60}, std::nullopt},
                       Case{{232.1f, 60}, std::nullopt}, Case{{100, 55.9f}, std::nullopt},
                       Case{{100, 56 + 29 * 20}, 28}, Case{{100, 56 + 29 * 20 + 0.1f}, std::nullopt}}) {
    EXPECT_EQ(move_list_row(l, c.at), c.row) << c.at.x << "," << c.at.y;
  }
}

TEST(MoveListClick, ARowMovesAndClosesTheCloseBarOnlyClosesElsewhereNothing) {
  const MoveListLayout l = move_list_layout({0, 28, 240, 28 + 94 + 29 * 20});
  // Rows are 20 points high here, so this is the middle of zero-based row 2: 84 + 40 + 10 = 134.
  const Point row_two{120, l.first_row_top + 2 * 20 + 10};
  const Point close = l.close_bar.centre();
  const Point title{120, 40};

  const MoveListAnswer moved = move_list_answer(l, {true, true, row_two});
  EXPECT_TRUE(moved.hand_cursor);
  EXPECT_TRUE(moved.close);
  ASSERT_TRUE(moved.action);
  EXPECT_EQ(moved.action->value, vocab::UserAction::Variant{vocab::action::Say{"/move 灵泉林"}});

  const MoveListAnswer closed = move_list_answer(l, {true, true, close});
  EXPECT_TRUE(closed.close);
  EXPECT_FALSE(closed.action);

  // The title lies inside the panel but above the first row at 84. The other two inputs press with
  // the first flag off or with no pointer position, and neither may close the list or send a move.
  for (const MoveListInput& idle : {MoveListInput{true, true, title}, MoveListInput{false, true, row_two},
                                    MoveListInput{true, true, std::nullopt}}) {
    const MoveListAnswer a = move_list_answer(l, idle);
    EXPECT_FALSE(a.close);
    EXPECT_FALSE(a.action);
  }
  // Hovering a row shows the hand without acting.
  const MoveListAnswer hover = move_list_answer(l, {true, false, row_two});
  EXPECT_TRUE(hover.hand_cursor);
  EXPECT_FALSE(hover.close);
}

}  // namespace
}  // namespace ovrid_gui::world::buttons

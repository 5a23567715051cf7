// One side of the trade window: header and word above the grid, the green frame over the items
// only while that side has confirmed, and the zen row under the grid.

#include <gtest/gtest.h>

#include "kit/recorded.hpp"
#include "trade/trade_side.hpp"

namespace ovrid_gui::trade {
namespace {

using paint::Rect;

// Each test paints one side of the trade into a recording painter and then looks up the recorded
// shapes by text, fill or stroke. The side is placed by its grid's corner at 108, 108, and the
// header, word and zen row are expected relative to that grid. Shapes are recorded in paint order,
// which lets the second test check what lies on top.
constexpr Rect WINDOW{100, 50, 340, 500};

TEST(TradeSide, AnEmptySideShowsHeaderWordGridAndZen) {
  ovrid_client::data::ItemAttrs attrs;
  paint::RecordingPainter painter;
  paint_side(painter, {WINDOW, attrs}, 108, 108, partner_header("Bo", 85), false, {}, 0);
  const auto header = test::text_of(painter, "Bo（85级）");
  ASSERT_TRUE(header);
  EXPECT_EQ(header->at, (paint::Point{108, 88}));
  const auto word = test::text_of(painter, "未确认");
  ASSERT_TRUE(word);
  EXPECT_EQ(word->at, (paint::Point{332, 88}));
  // An anchor of 1 puts the text's right end at x, so the word ends at 332, flush with the grid.
  EXPECT_EQ(word->anchor, (paint::Anchor{1.0f, 0.0f}));
  // Cells are 28 wide and high: 108 + 8 * 28 = 332 and 108 + 4 * 28 = 220.
  EXPECT_TRUE(test::filled(painter, {108, 108, 332, 220}, paint::abgr(0xff100c0c))) << "the 8 x 4 grid";
  EXPECT_EQ(test::text_of(painter, "0")->at.y, 220 + 8 + 11);
  // Other borders may be drawn; only the confirmed frame's width of 2 must not appear.
  for (const auto& border : painter.all<paint::shape::StrokedRect>()) EXPECT_NE(border.stroke.width, 2.0f);
}

TEST(TradeSide, AConfirmedSideIsFramedGreenOverItsItems) {
  ovrid_client::data::ItemAttrs attrs;
  attrs.by_code[{15, 200}] = {"AB", {1, 1}};
  hand::PlacedItem item;
  // One cell, the grid's first, matching the 1 by 1 size given in the attributes.
  item.rect = {108, 108, 136, 136};
  item.item.group = 15;
  item.item.index = 200;
  paint::RecordingPainter painter;
  paint_side(painter, {WINDOW, attrs}, 108, 108, OWN_HEADER, true, std::vector{item}, 1000);
  EXPECT_EQ(test::text_of(painter, "已确认")->colour, paint::abgr(0xff80e070));
  const auto& recorded = painter.recorded();
  const auto frame = std::ranges::find_if(recorded, [](const auto& r) {
    const auto* border = std::get_if<paint::shape::StrokedRect>(&r.shape);
    return border && border->stroke == paint::Stroke{2.0f, paint::abgr(0xff80e070)};
  });
  ASSERT_NE(frame, recorded.end());
  EXPECT_EQ(std::get<paint::shape::StrokedRect>(frame->shape).rect, (Rect{108, 108, 332, 220}));
  const auto item_name = std::ranges::find_if(recorded, [](const auto& r) {
    const auto* text = std::get_if<paint::shape::Text>(&r.shape);
    return text && text->text == "AB";
  });
  ASSERT_NE(item_name, recorded.end());
  // A smaller index means painted earlier, so the name has to come before the frame.
  EXPECT_LT(item_name - recorded.begin(), frame - recorded.begin()) << "the frame lies over the items";
}

}  // namespace
}  // namespace ovrid_gui::trade

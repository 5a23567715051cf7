/*
 * Checks that notice_place puts the notice at the bar's right end while the row of the given width
 * leaves room, and otherwise at the top of the view, centred in it.
 */
#include <gtest/gtest.h>

#include "world/show/hud_steps.hpp"

namespace ovrid_gui::world::show {
namespace {

TEST(NoticePlace, AtTheBarsRightEndWhileTheRowLeavesRoomElseBelowTheBarInTheMiddle) {
  struct Case {
    float screen_width;
    float row_width;
    bool in_bar;
  };
  constexpr float NOTICE = 90;
  // The 800 wide bar has the edge case: the notice starts at 800 - 8 - 90 = 702, which is 8 + 690
  // + 4, so a row of 690 fits and 691 does not.
  for (const Case c : {Case{1280, 760, true}, Case{800, 690, true}, Case{800, 691, false}, Case{800, 780, false}}) {
    const paint::Rect bar{0, 0, c.screen_width, 28};
    const paint::Rect view{0, 28, c.screen_width - 240, 566};
    const NoticePlace place = notice_place(bar, view, c.row_width, NOTICE);
    EXPECT_EQ(place.in_bar, c.in_bar) << c.screen_width << " " << c.row_width;
    if (c.in_bar) {
      // The notice's own 8 points of margin end the window at the bar's right edge.
      EXPECT_EQ(place.rect, (paint::Rect{c.screen_width - 8 - NOTICE - 8, 0, c.screen_width, 28}));
      EXPECT_GE(place.rect.left + 8, 8 + c.row_width + 4) << "4 points after the row";
    } else {
      EXPECT_FLOAT_EQ(place.rect.centre().x, view.centre().x);
      EXPECT_EQ(place.rect.top, view.top);
      EXPECT_FLOAT_EQ(place.rect.width(), NOTICE + 16);
    }
  }
}

}  // namespace
}  // namespace ovrid_gui::world::show

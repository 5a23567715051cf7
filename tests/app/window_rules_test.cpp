/*
 * Checks small decisions about the window as pure functions, with no window opened: the zoom for a
 * given size, whether a new zoom is worth applying, the fullscreen command for a frame's key
 * presses, and whether a video driver is acceptable.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/window_rules.hpp"

namespace ovrid_gui::app {
namespace {

TEST(FittingZoom, TakesTheLargestHalfStepThatFits) {
  struct Case {
    float width, height;
    std::optional<float> native;
    float zoom;
  };
  // At 1500x1100, 1500/800 = 1.875 and 1100/600 = 1.83, so the smaller goes down to 1.5.
  // 1199.2/800 = 1.499 still counts as 1.5, and sizes below 800x600 stay at 1.
  const Case cases[] = {
      {800, 600, std::nullopt, 1.0f},   {1600, 1200, 1.0f, 2.0f},  {1500, 1100, 1.0f, 1.5f},
      {799, 599, 1.0f, 1.0f},           {400, 300, 1.0f, 1.0f},    {0, 0, std::nullopt, 1.0f},
      {1199.2f, 900, 1.0f, 1.5f},       {2400, 1800, 1.0f, 3.0f},  {3000, 1200, 1.0f, 2.0f},
      {1600, 1200, 2.0f, 1.0f},         {2400, 1800, 2.0f, 1.5f},  {1920, 1080, 1.0f, 1.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(fitting_zoom(c.width, c.height, c.native), c.zoom) << c.width << "x" << c.height;
  }
}

TEST(FittingZoom, AHeightThatIsNotANumberLeavesTheWidthToDecide) {
  EXPECT_FLOAT_EQ(fitting_zoom(1600, std::numeric_limits<float>::quiet_NaN(), 1.0f), 2.0f);
}

TEST(FittingZoom, OnlyAChangeAboveTheToleranceReplacesTheZoom) {
  EXPECT_FALSE(zoom_differs(1.5f, 1.5f));
  EXPECT_FALSE(zoom_differs(1.5f, 1.50005f));
  EXPECT_TRUE(zoom_differs(1.5f, 1.5002f));
  EXPECT_TRUE(zoom_differs(1.0f, 2.0f));
}

// Two presses do not cancel out; the current state alone picks the direction.
TEST(FullscreenSwitch, AnyNumberOfPressesInAFrameSwitchesOnce) {
  EXPECT_EQ(fullscreen_command(0, false), std::nullopt);
  EXPECT_EQ(fullscreen_command(1, false), shell::ViewportCommand::EnterFullscreen);
  EXPECT_EQ(fullscreen_command(2, false), shell::ViewportCommand::EnterFullscreen);
  EXPECT_EQ(fullscreen_command(1, true), shell::ViewportCommand::LeaveFullscreen);
}

}  // namespace
}  // namespace ovrid_gui::app

namespace ovrid_gui::shell {
namespace {

// The second argument is the driver asked for; empty means none was.
TEST(VideoDriver, AScreenlessFallbackIsTakenOnlyWhenAskedFor) {
  EXPECT_TRUE(shows_on_screen("x11", ""));
  EXPECT_TRUE(shows_on_screen("wayland", "x11"));
  EXPECT_FALSE(shows_on_screen("offscreen", ""));
  EXPECT_FALSE(shows_on_screen("dummy", "x11"));
  EXPECT_TRUE(shows_on_screen("offscreen", "offscreen"));
}

}  // namespace
}  // namespace ovrid_gui::shell

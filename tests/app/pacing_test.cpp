/*
 * Turns a frame rate and a screen mode into the time the shell may sleep between frames. A rate
 * gives an interval, the interval and the mode give a repaint ask, the schedule holds the earliest
 * time asked for, and that time becomes a wait for events. Each step is tested on its own with
 * fixed times, so no test really waits.
 */
#include <gtest/gtest.h>

#include "app/pacing.hpp"
#include "shell/pacing.hpp"

namespace ovrid_gui {
namespace {

using namespace std::chrono_literals;

TEST(FrameInterval, IsASecondDividedByTheFrameRate) {
  EXPECT_EQ(app::frame_interval(0), std::nullopt);
  EXPECT_EQ(app::frame_interval(1), 1s);
  // The fraction of a nanosecond is dropped: 1'000'000'000 / 30 is 33'333'333.3.
  EXPECT_EQ(app::frame_interval(30), 33'333'333ns);
  EXPECT_EQ(app::frame_interval(60), 16'666'666ns);
  EXPECT_EQ(app::frame_interval(240), 4'166'666ns);
}

TEST(RepaintAsk, FollowsTheScreen) {
  EXPECT_EQ(app::repaint_ask(app::ScreenMode::World, 33'333'333ns), app::RepaintAsk(app::RepaintAfter(33'333'333ns)));
  EXPECT_EQ(app::repaint_ask(app::ScreenMode::World, std::nullopt), app::RepaintAsk(app::RepaintNow{}));
  // Outside the world the 100 ms is fixed, with or without a frame interval.
  EXPECT_EQ(app::repaint_ask(app::ScreenMode::SessionOutside, 33'333'333ns), app::RepaintAsk(app::RepaintAfter(100ms)));
  EXPECT_EQ(app::repaint_ask(app::ScreenMode::SessionOutside, std::nullopt), app::RepaintAsk(app::RepaintAfter(100ms)));
  EXPECT_EQ(app::repaint_ask(app::ScreenMode::NoSession, std::nullopt), app::RepaintAsk(app::NoRepaint{}));
}

TEST(RepaintSchedule, KeepsTheEarliestRequest) {
  const auto now = shell::Clock::now();
  shell::RepaintSchedule schedule;
  EXPECT_EQ(schedule.due(), std::nullopt);
  schedule.request_after(now, 100ms);
  schedule.request_after(now, 300ms);
  EXPECT_EQ(schedule.due(), now + 100ms);
  schedule.request_now(now);
  EXPECT_EQ(schedule.due(), now);
  schedule.clear();
  EXPECT_EQ(schedule.due(), std::nullopt);
}

TEST(EventWait, SleepsUntilTheRepaintIsDueAndNeverWakesEarly) {
  using Kind = shell::EventWait::Kind;
  const auto now = shell::Clock::now();
  EXPECT_EQ(shell::event_wait(std::nullopt, now), (shell::EventWait{Kind::Forever, 0}));
  EXPECT_EQ(shell::event_wait(now, now), (shell::EventWait{Kind::Poll, 0}));
  EXPECT_EQ(shell::event_wait(now - 5ms, now), (shell::EventWait{Kind::Poll, 0}));
  EXPECT_EQ(shell::event_wait(now + 100ms, now), (shell::EventWait{Kind::Timeout, 100}));
  // The wait is in whole milliseconds and rounds up: 33.33 ms becomes 34, and 1 ns becomes 1
  // rather than a poll.
  EXPECT_EQ(shell::event_wait(now + 33'333'333ns, now), (shell::EventWait{Kind::Timeout, 34}));
  EXPECT_EQ(shell::event_wait(now + 1ns, now), (shell::EventWait{Kind::Timeout, 1}));
  // A year is 31'536'000'000 ms, more than an int holds, so the wait is capped instead of wrapping
  // round.
  EXPECT_EQ(shell::event_wait(now + std::chrono::hours(24 * 365), now).timeout_ms, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace ovrid_gui

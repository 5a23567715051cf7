/*
 * Checks a bounded message log: it holds 100 lines, drops the oldest for a new one, and stamps
 * lines with the time of the clock it was given.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "feedback/message_log.hpp"
#include "kit/step_clock.hpp"

namespace ovrid_gui::app {

using feedback::LOG_GOLD;
using feedback::LOG_RED;
using feedback::LOG_WHISPER_PINK;
using feedback::MessageLog;

namespace {

TEST(MessageLog, KeepsTheNewestHundredOldestFirst) {
  MessageLog log;
  for (int i = 0; i < 100; ++i) log.push(std::to_string(i), LOG_GOLD);
  EXPECT_EQ(log.size(), 100u);
  EXPECT_EQ(log[0].text, "0");
  log.push_string("100", LOG_RED);
  EXPECT_EQ(log.size(), 100u);
  EXPECT_EQ(log[0].text, "1");
  EXPECT_EQ(log[99].text, "100");
  EXPECT_EQ(log[99].colour, LOG_RED);
  // Numbers 0 to 249 have now been pushed, so the last hundred are 150 to 249.
  for (int i = 101; i < 250; ++i) log.push(std::to_string(i), LOG_GOLD);
  EXPECT_EQ(log[0].text, "150");
  EXPECT_EQ(log[99].text, "249");
}

TEST(MessageLog, EachLineTakesTheTimeOfTheLogsClock) {
  // The test shares the clock with the log, so advancing it here changes the time of later lines.
  const auto clock = std::make_shared<test::StepClock>();
  MessageLog log(clock);
  const auto start = clock->now();
  log.push("first", LOG_GOLD);
  clock->advance(std::chrono::seconds(3));
  log.push("second", LOG_GOLD);
  EXPECT_EQ(log[0].time, start);
  EXPECT_EQ(log[1].time, start + std::chrono::seconds(3));
  for (int i = 0; i < 100; ++i) log.push("later", LOG_GOLD);
  EXPECT_EQ(log[99].time, start + std::chrono::seconds(3)) << "a line that replaces the oldest one is stamped too";
}

TEST(MessageLog, ColoursPackRedFirst) {
  // Red sits in the lowest byte: 0xff6070f0 is alpha ff, blue 60, green 70, red f0.
  EXPECT_EQ(LOG_RED, 0xff6070f0u);
  EXPECT_EQ(LOG_GOLD, 0xff60d0f0u);
  EXPECT_EQ(LOG_WHISPER_PINK, 0xffe8a8f0u);
}

}  // namespace
}  // namespace ovrid_gui::app

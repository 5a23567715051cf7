/*
 * Checks the client's small value types without a session or a running io_context: which settings
 * ClientConfig accepts and what it says when it refuses, how RoamMode turns into text and back,
 * how LatencyMark keeps its reading, and how HaltGuard counts. The config tests start each case
 * from a fresh default config and change only what the case names. Messages are compared word for
 * word, so rewording one in the client means changing it here. Times are passed in as arguments,
 * so nothing sleeps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ovrid_client/client/config.hpp"
#include "ovrid_client/client/halt.hpp"
#include "ovrid_client/client/latency.hpp"

namespace ovrid_client::client {
namespace {

using namespace std::chrono_literals;

// The first case leaves the defaults alone; the others sit on a limit, such as packet_steps 1 and
// 15, or a pause whose two ends are equal.
TEST(ClientConfigCheck, AcceptsTheApplicationsValuesAndEveryLimit) {
  const std::vector<std::function<void(ClientConfig&)>> accepted{
      [](ClientConfig&) {},
      [](ClientConfig& c) { c.packet_steps = 1; },
      [](ClientConfig& c) { c.packet_steps = 15; },
      [](ClientConfig& c) { c.swing_ms = 200; },
      [](ClientConfig& c) { c.step_ms = 50; },
      [](ClientConfig& c) { c.pause_ms = {700, 700}; },
      [](ClientConfig& c) { c.character = "Hero"; },
  };
  for (std::size_t i = 0; i < accepted.size(); ++i) {
    ClientConfig config;
    accepted[i](config);
    // Asking for error() is fine here, because gtest evaluates the streamed message only when the
    // check has failed.
    EXPECT_TRUE(config.validate().has_value()) << "case " << i << ": " << config.validate().error();
  }
}

// The single changes lie one step beyond the limits accepted above: 0 and 16 for packet_steps, 199
// for swing_ms, 49 for step_ms. The later cases break several rules at once to pin which check
// answers.
TEST(ClientConfigCheck, RefusesWithTheFirstFailingChecksMessage) {
  struct Case {
    std::function<void(ClientConfig&)> change;
    std::string_view message;
  };
  const std::vector<Case> cases{
      {[](ClientConfig& c) { c.packet_steps = 0; }, "packet_steps 0 is outside 1..=15"},
      {[](ClientConfig& c) { c.packet_steps = 16; }, "packet_steps 16 is outside 1..=15"},
      {[](ClientConfig& c) { c.swing_ms = 199; }, "swing_ms 199 is faster than any client"},
      {[](ClientConfig& c) { c.pause_ms = {1500, 500}; }, "pause_ms 1500..=500 is empty"},
      {[](ClientConfig& c) { c.step_ms = 49; }, "step_ms 49 is faster than any client"},
      {[](ClientConfig& c) { c.character = ""; }, "character name : empty"},
      // Order: the name first, then packet_steps before swing_ms, pause_ms before step_ms.
      {[](ClientConfig& c) {
         c.character = "";
         c.packet_steps = 0;
       },
       "character name : empty"},
      {[](ClientConfig& c) {
         c.packet_steps = 99;
         c.swing_ms = 1;
       },
       "packet_steps 99 is outside 1..=15"},
      {[](ClientConfig& c) {
         // All three values are bad here, yet only swing_ms may be reported.
         c.swing_ms = 1;
         c.pause_ms = {2, 1};
         c.step_ms = 1;
       },
       "swing_ms 1 is faster than any client"},
      {[](ClientConfig& c) {
         c.pause_ms = {2, 1};
         c.step_ms = 1;
       },
       "pause_ms 2..=1 is empty"},
  };
  for (const auto& [change, message] : cases) {
    ClientConfig config;
    change(config);
    const auto checked = config.validate();
    ASSERT_FALSE(checked.has_value()) << message;
    EXPECT_EQ(checked.error(), message);
  }
}

TEST(ClientConfigCheck, BadCharacterNameCarriesTheNameAndItsError) {
  ClientConfig config;
  config.character = "12345";
  const auto checked = config.validate();
  ASSERT_FALSE(checked.has_value());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // text after it belongs to the name check and is left open.
  EXPECT_EQ(checked.error().rfind("character name 12345: ", 0), 0U) << checked.error();
}

TEST(ClientConfigText, NeverShowsThePassword) {
  ClientConfig config;
  config.account = "player";
  config.password = Password{"hunter2-secret"};
  const std::string text = config.to_string();
  // Only the first part of the password is searched for, so a shortened one in the text would fail
  // too.
  EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
  EXPECT_NE(text.find("player"), std::string::npos);
  EXPECT_NE(text.find("password set"), std::string::npos);
  EXPECT_EQ(config.password.reveal(), "hunter2-secret");
}

TEST(RoamModeText, ParsesTheThreeFormsAndShowsThemBack) {
  EXPECT_EQ(RoamMode::parse("safe"), RoamMode::safe());
  EXPECT_EQ(RoamMode::parse("still"), RoamMode::still());
  EXPECT_EQ(RoamMode::parse("radius:+7"), RoamMode::radius(7));
  EXPECT_EQ(RoamMode::parse("radius:255"), RoamMode::radius(255));
  EXPECT_EQ(RoamMode::parse("radius:007"), RoamMode::radius(7));
  // The round trip goes from mode to text and back, as several texts give one mode: "radius:+7"
  // and "radius:007" are both radius 7.
  for (const auto mode : {RoamMode::safe(), RoamMode::still(), RoamMode::radius(1), RoamMode::radius(200)}) {
    EXPECT_EQ(RoamMode::parse(mode.to_string()), mode) << mode.to_string();
  }
  EXPECT_EQ(RoamMode::radius(12).to_string(), "radius:12");
}

// Zero has a message of its own, with or without a plus sign. Numbers too large, even with twenty
// digits, are refused and not wrapped: 256 cut to eight bits would be 0 and get the wrong message.
TEST(RoamModeText, RefusalsNameWhatIsWrong) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases{
      {"radius:0", "radius must be at least 1"},
      {"radius:+0", "radius must be at least 1"},
      {"radius:256", "bad radius 256, want 1..=255"},
      {"radius:-1", "bad radius -1, want 1..=255"},
      {"radius:", "bad radius , want 1..=255"},
      {"radius:+", "bad radius +, want 1..=255"},
      {"radius: 7", "bad radius  7, want 1..=255"},
      {"radius:7x", "bad radius 7x, want 1..=255"},
      {"radius:99999999999999999999", "bad radius 99999999999999999999, want 1..=255"},
      {"Safe", "unknown roam mode Safe, want safe, radius:N or still"},
      {"Radius:3", "unknown roam mode Radius:3, want safe, radius:N or still"},
      {"", "unknown roam mode , want safe, radius:N or still"},
  };
  for (const auto& [text, message] : cases) {
    const auto parsed = RoamMode::parse(text);
    ASSERT_FALSE(parsed.has_value()) << text;
    EXPECT_EQ(parsed.error(), message);
  }
}

TEST(LatencyRecord, KeepsTheFirstWaitAndAMeasurementUntilEmptied) {
  using Clock = LatencyMark::Clock;
  // A fixed instant makes every age exact.
  const Clock::time_point t0{};
  LatencyMark mark;
  EXPECT_EQ(mark.read(t0), std::nullopt);

  mark.mark_waiting(t0 + 1s);
  mark.mark_waiting(t0 + 5s);  // a later keep-alive keeps the first one's instant
  // 7 s minus the first mark at 1 s gives 6 s; counting from the second mark would give 2 s.
  EXPECT_EQ(mark.read(t0 + 7s), (LatencyMark::Reading{LatencyMark::WAITING, 0, 6s}));

  mark.store_measurement(120, t0 + 8s);
  mark.mark_waiting(t0 + 9s);  // a measurement stays until emptied
  // The age runs from the measurement at 8 s, so it is 2 s, and the mark at 9 s changes nothing.
  EXPECT_EQ(mark.read(t0 + 10s), (LatencyMark::Reading{LatencyMark::MEASURED, 120, 2s}));

  mark.store_measurement(80, t0 + 11s);
  // Unlike a waiting mark, a new measurement replaces the old one and its instant.
  EXPECT_EQ(mark.read(t0 + 11s), (LatencyMark::Reading{LatencyMark::MEASURED, 80, 0s}));

  mark.clear();
  EXPECT_EQ(mark.read(t0 + 12s), std::nullopt);
  mark.mark_waiting(t0 + 13s);
  EXPECT_EQ(mark.read(t0 + 13s), (LatencyMark::Reading{LatencyMark::WAITING, 0, 0s}));
}

// The count goes 2, 2 after the move, 1 after the release, 2 with the third guard, 1 after the
// assignment and 0 at the end of the block.
TEST(HaltGuardLifetime, HoldsOneCountUntilDroppedOrReleased) {
  auto count = std::make_shared<HaltCount>(0);
  {
    HaltGuard first{count};
    HaltGuard second{count};
    EXPECT_EQ(count->load(), 2U);
    HaltGuard moved{std::move(first)};
    EXPECT_EQ(count->load(), 2U) << "moving a guard moves its count";
    second.release();
    second.release();
    EXPECT_EQ(count->load(), 1U) << "a guard gives back its count once";
    HaltGuard third{count};
    // Before this line moved and third hold one count each; afterwards moved holds only the one
    // taken from third.
    moved = std::move(third);
    EXPECT_EQ(count->load(), 1U) << "a guard assigned over gives back the count it held";
  }
  // Four guards are destroyed here but only moved still holds a count, so a moved-from or released
  // guard that subtracted again would show up.
  EXPECT_EQ(count->load(), 0U);
}

}  // namespace
}  // namespace ovrid_client::client

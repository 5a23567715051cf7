// The event panel's texts, its place between the status rows, and the countdown lines.

#include <gtest/gtest.h>

#include <chrono>

#include "paint/recording_painter.hpp"
#include "world/overlays/event_panel.hpp"

namespace ovrid_gui::world::overlays {
namespace {

using namespace std::chrono_literals;
using ovrid_client::proto::msg::CastleState;

// Far enough from the default instant that times before T0 can be formed and a time left at its
// default is not taken for now.
const vocab::Instant T0 = vocab::Instant{} + 9000s;

// We are id 5 and the one other player in view is id 8. The holder cases below rest on these
// numbers: 5 is us, 8 has a name to show and 99 is nobody in view.
ovrid_client::client::ClientState on_map(std::uint8_t map) {
  ovrid_client::client::ClientState snapshot;
  ovrid_client::client::OwnCharacter own;
  own.id = 5;
  own.map = map;
  snapshot.own_character = own;
  ovrid_client::world::Player carrier;
  carrier.id = 8;
  carrier.name = "持者";
  snapshot.players.push_back(carrier);
  return snapshot;
}

// The fixed 75 seconds are the 01:15 in the titles. The stage goes into the field named kind, and
// a goal of 0xFFFF means there is nothing to count.
CastleState castle(std::uint8_t stage, std::uint16_t killed, std::uint16_t goal) {
  CastleState state;
  state.kind = stage;
  state.remaining_secs = 75;
  state.kills = {killed, goal};
  return state;
}

// The number in the title is the map less 10, and it stops at 0 for lower maps, as map 0 shows.
// The line depends first on the stage, then on whether the goal is a count, and in the last stage
// on the quest item and its holder.
TEST(EventPanel, VeradErizadTitleAndGoalLines) {
  // Takes the state by value, so a case can change one field and leave the shared starting values
  // alone.
  const auto with = [](CastleState state, auto change) {
    change(state);
    return state;
  };
  // Progress is kills over goal: 3 / 10 gives 0.3, and 12 / 10 is held at 1 while the text still
  // shows 12. A goal of 0 gives no progress, which avoids dividing by zero, and so does 0xFFFF,
  // where a task replaces the count.
  const struct {
    const char* name;
    std::uint8_t map;
    CastleState state;
    std::string title, line;
    std::optional<float> progress;
  } cases[] = {
      {"stage 0", 13, castle(0, 0, 0), "苍岩城堡 3    剩余时间 01:15", "战斗开始！", std::nullopt},
      {"not a castle map", 0, with(castle(0, 0, 0), [](CastleState& s) { s.remaining_secs = 5; }),
       "苍岩城堡 0    剩余时间 00:05", "战斗开始！", std::nullopt},
      {"monsters", 11, castle(1, 3, 10), "苍岩城堡 1    剩余时间 01:15", "怪物 : ( 3/10 )", 0.3f},
      {"capped", 11, castle(5, 12, 10), "苍岩城堡 1    剩余时间 01:15", "怪物 : ( 12/10 )", 1.0f},
      {"no goal yet", 11, castle(3, 0, 0), "苍岩城堡 1    剩余时间 01:15", "怪物 : ( 0/0 )", std::nullopt},
      {"bridge", 11, castle(1, 0, 0xFFFF), "苍岩城堡 1    剩余时间 01:15", "城桥已放下：击破苍岩城门", std::nullopt},
      {"ended", 11, castle(2, 0, 0), "苍岩城堡 1    剩余时间 01:15", "苍岩城堡任务结束", std::nullopt},
      {"wizards", 17, castle(4, 1, 4), "苍岩城堡 7    剩余时间 01:15", "骷灵巫师 : ( 1/4 )", 0.25f},
      {"coffin", 17, castle(4, 0, 0xFFFF), "苍岩城堡 7    剩余时间 01:15", "击碎水晶灵柩", std::nullopt},
      {"on the ground", 17, with(castle(4, 0, 0xFFFF), [](CastleState& s) { s.quest_item = 2; }),
       "苍岩城堡 7    剩余时间 01:15", "拾取大天使之剑", std::nullopt},
      {"carried by a player in view", 17,
       with(castle(4, 0, 0xFFFF), [](CastleState& s) { s.quest_item = 1, s.holder = 8; }),
       "苍岩城堡 7    剩余时间 01:15", "持者 带着大天使之杖", std::nullopt},
      {"carried out of view", 17, with(castle(4, 0, 0xFFFF), [](CastleState& s) { s.quest_item = 3, s.holder = 99; }),
       "苍岩城堡 7    剩余时间 01:15", "队友 带着大天使之弩", std::nullopt},
      {"carried by us", 17, with(castle(4, 0, 0xFFFF), [](CastleState& s) { s.quest_item = 4, s.holder = 5; }),
       "苍岩城堡 7    剩余时间 01:15", "把大天使之武器交给大天使", std::nullopt},
  };
  for (const auto& c : cases) {
    auto snapshot = on_map(c.map);
    snapshot.castle_event = c.state;
    snapshot.square_entry = {1, 2};  // a running square shows no panel of its own beside the castle's
    const auto text = event_panel_text(snapshot, {}, T0);
    ASSERT_TRUE(text) << c.name;
    EXPECT_EQ(text->title, c.title) << c.name;
    EXPECT_EQ(text->line, c.line) << c.name;
    EXPECT_EQ(text->progress, c.progress) << c.name;
  }
}

// The panel needs a square entry, whose second number is the square in the title. The line then
// follows from the battle's start and end against the time passed in, and both bounds count from
// their exact instant.
TEST(EventPanel, RerorOvorezWaitsFightsAndEnds) {
  auto snapshot = on_map(9);
  EXPECT_FALSE(event_panel_text(snapshot, {}, T0));
  snapshot.square_entry = {1, 4};
  effects::EventWindows events;
  EXPECT_EQ(event_panel_text(snapshot, events, T0)->line, "等待战斗开始");
  EXPECT_EQ(event_panel_text(snapshot, events, T0)->title, "试炼广场 第4广场");
  events.square_event.battle_start = T0;
  // A start that is already known but still ahead, if only by a nanosecond, counts as waiting.
  EXPECT_EQ(event_panel_text(snapshot, events, T0 - 1ns)->line, "等待战斗开始");
  EXPECT_EQ(event_panel_text(snapshot, events, T0)->line, "战斗中    已进行 00:00");
  // Time elapsed is rounded down, unlike the countdowns: 125.999 s shows as 125 s, which is 02:05.
  EXPECT_EQ(event_panel_text(snapshot, events, T0 + 125s + 999ms)->line, "战斗中    已进行 02:05");
  events.square_event.battle_end = T0 + 300s;
  EXPECT_EQ(event_panel_text(snapshot, events, T0 + 300s)->line, "战斗结束");
  // The end is already set but still ahead at T0, so this is the fighting state, and it has no
  // bar.
  EXPECT_FALSE(event_panel_text(snapshot, events, T0)->progress);
}

// The Castle's countdown and the Square's state, as the server announced them.
void announce(effects::EventWindows& events, std::uint8_t castle_kind, vocab::Instant castle_at, std::uint8_t square_state,
              vocab::Instant square_at) {
  events.castle_event.countdown_kind = castle_kind;
  events.castle_event.countdown_start = castle_at;
  events.square_event.state = square_state;
  events.square_event.state_time = square_at;
}

// A countdown runs 30 seconds from its start. At T0 + 4.2 s the castle has 25.8 s left, shown as
// 26, and the square, started 25 s earlier, has 0.8 s left, shown as 1. The castle's line comes
// first.
TEST(EventPanel, CountdownLinesRoundTheSecondsLeftUp) {
  effects::EventWindows events;
  EXPECT_TRUE(countdown_lines(events, T0).empty());
  announce(events, 1, T0, 2, T0 - 25s);
  EXPECT_EQ(countdown_lines(events, T0 + 4200ms),
            (std::vector<std::string>{"苍岩城堡 的潜入 (26 秒后)", "试炼广场关闭(1 秒后)"}));
  EXPECT_EQ(seconds_left(T0, T0 + 29500ms), 1u);
  EXPECT_EQ(seconds_left(T0, T0 + 30s), 0u);
  EXPECT_EQ(seconds_left(T0, T0), 30u);
  // Castle kind 4 has no line at all, while the square falls back to the text of state 0 for
  // states 3 and 4.
  const struct {
    std::uint8_t kind;
    std::vector<std::string> castle, square;
  } kinds[] = {
      {0, {"苍岩城堡 入场结束 (30 秒后)"}, {"试炼广场进场结束 (30 秒后)"}},
      {1, {"苍岩城堡 的潜入 (30 秒后)"}, {"试炼广场30秒后开始"}},
      {3, {"苍岩城堡 竞赛关闭 (30 秒后)"}, {"试炼广场进场结束 (30 秒后)"}},
      {4, {}, {"试炼广场进场结束 (30 秒后)"}},
  };
  for (const auto& k : kinds) {
    // Separate event windows for castle and square, so each comparison sees the line of one source
    // alone.
    effects::EventWindows only_castle;
    only_castle.castle_event.countdown_kind = k.kind;
    only_castle.castle_event.countdown_start = T0;
    EXPECT_EQ(countdown_lines(only_castle, T0), k.castle) << int(k.kind);
    effects::EventWindows only_square;
    only_square.square_event.state = k.kind;
    only_square.square_event.state_time = T0;
    EXPECT_EQ(countdown_lines(only_square, T0), k.square) << int(k.kind);
  }
  // The kind is still set; the missing start alone removes the castle's line and leaves the
  // square's.
  events.castle_event.countdown_start.reset();  // expired by the tick
  EXPECT_EQ(countdown_lines(events, T0).size(), 1u);
}

// A row counts as left or right by where its middle lies against the view's centre, and the gap
// runs between the two groups. The 240 wide panel is centred on the view if it fits there, else
// moved inside the gap.
TEST(EventPanel, PlacedInTheGapBetweenTheRowsElseBelowThem) {
  const paint::Rect overlay{0, 28, 1000, 566};  // band 36 to 96, centre 500
  const paint::Rect minimap{8, 36, 136, 164};
  const paint::Rect party{860, 36, 992, 66};
  const paint::Rect buffs{710, 36, 852, 66};
  EXPECT_EQ(event_panel_place(overlay, {}), (PanelPlace{500, 36}));
  // 136 .. 710 leaves 574: centred on the view, clamped into the gap
  EXPECT_EQ(event_panel_place(overlay, std::vector{minimap, party, buffs}), (PanelPlace{500, 36}));
  // The gap is only 164 wide, so the panel goes 8 points below the lowest row, the minimap's
  // bottom at 164, which gives 172.
  const paint::Rect wide_buffs{300, 36, 852, 66};  // 136 .. 300 is too narrow
  EXPECT_EQ(event_panel_place(overlay, std::vector{minimap, party, wide_buffs}), (PanelPlace{500, 172}));
  const paint::Rect left_heavy{0, 36, 560, 66};  // its middle lies left of the centre: 560 .. 1000
  // Half the panel and 8 points of space put the centre at 560 + 8 + 120 = 688.
  EXPECT_EQ(event_panel_place(overlay, std::vector{left_heavy}), (PanelPlace{688, 36}));
  const paint::Rect below_band{0, 200, 1000, 300};  // reaches no band, but counts for "below"
  EXPECT_EQ(event_panel_place(overlay, std::vector{below_band}), (PanelPlace{500, 36}));
}

// The three fills are the panel, the bar's track and its filled part, in that order. The track is
// 220 wide, and 5 of 10 kills fill 110 of it, from 390 to 500.
TEST(EventPanel, DrawsPanelBarAndLinesBelowIt) {
  auto snapshot = on_map(11);
  snapshot.castle_event = castle(1, 5, 10);
  effects::EventWindows events;
  events.square_event.state = 1;
  events.square_event.state_time = T0;
  paint::RecordingPainter painter;
  paint_event_panel(painter, {0, 28, 1000, 566}, {}, snapshot, events, T0);
  const auto fills = painter.all<paint::shape::FilledRect>();
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0].rect, (paint::Rect{380, 36, 620, 88}));
  EXPECT_EQ(fills[1].rect, (paint::Rect{390, 78, 610, 82}));
  EXPECT_EQ(fills[2].rect, (paint::Rect{390, 78, 500, 82}));
  const auto texts = painter.all<paint::shape::Text>();
  ASSERT_FALSE(texts.empty());
  // The countdown is drawn after the panel's own texts, so it is the last one recorded.
  EXPECT_EQ(texts.back().text, "试炼广场30秒后开始");
  EXPECT_EQ(texts.back().at.y, 88 + 26);
}

}  // namespace
}  // namespace ovrid_gui::world::overlays

// The Square's and the Castle's rules: row texts, the cloak levels, refusal texts,
// the event times and the object sounds.

#include <gtest/gtest.h>

#include <chrono>

#include "tables/castle_sounds.hpp"
#include "castle/event.hpp"
#include "square/entry.hpp"
#include "square/event.hpp"

namespace ovrid_gui {
namespace {

using namespace std::chrono_literals;

// The bands are counted from 0 but the rows from 1, so row n takes band n - 1. The top band has no
// upper level and reads "以上" in place of a range.
TEST(EntryRows, SquareRowsHaveABlankAfterTheirFirstCharacterAndCastleRowsNone) {
  const auto special = square::SQUARE_BANDS.for_class(0x70);
  const auto other = square::SQUARE_BANDS.for_class(0x10);
  EXPECT_EQ(square::square_row_text(2, special[1]), "第 2广场(111-160等级)");
  EXPECT_EQ(square::square_row_text(6, special[5]), "第 6广场(311等级以上)");
  EXPECT_EQ(square::square_row_text(1, other[0]), "第 1广场(15-130等级)");
  const auto castle = castle::CASTLE_BANDS.for_class(0x70);
  EXPECT_EQ(castle::castle_row_text(2, castle[1]), "第2城堡(61-110等级)");
  EXPECT_EQ(castle::castle_row_text(7, castle[6]), "第7城堡(311等级以上)");
  // Class bytes 0x9F and 0xA0 lie on either side of a border between band tables: the first castle
  // starts at level 10 for one and at 15 for the other.
  EXPECT_EQ(castle::castle_row_text(1, castle::CASTLE_BANDS.for_class(0x9F)[0]), "第1城堡(10-60等级)");
  EXPECT_EQ(castle::castle_row_text(1, castle::CASTLE_BANDS.for_class(0xA0)[0]), "第1城堡(15-80等级)");
}

TEST(EntryItems, CastleSevenAlsoTakesASixCloakAndNoOtherCastleTakesAnother) {
  // The castle's own level comes first and the substitute second; an empty second means that no
  // other cloak will do.
  EXPECT_EQ(castle::castle_cloak_levels(7), (castle::CloakLevels{7, 6}));
  EXPECT_EQ(castle::castle_cloak_levels(6), (castle::CloakLevels{6, std::nullopt}));
  EXPECT_EQ(castle::castle_cloak_levels(1), (castle::CloakLevels{1, std::nullopt}));
}

// A refusal may have no text here, so callers must handle an empty result. Codes without a name of
// their own still give a text, which carries the raw number.
TEST(RefusalTexts, EveryVariantOfBothEvents) {
  using SR = ovrid_client::client::SquareEntryRefusal;
  EXPECT_EQ(square::entry_refusal_text(SR::NoTicket), std::nullopt);
  EXPECT_EQ(square::entry_refusal_text(SR::NotOpen), "试炼广场的入场时间已经过了。");
  EXPECT_EQ(square::entry_refusal_text(SR::TooHigh), "您对自己的能力太低估了，请选择其他的广场。");
  EXPECT_EQ(square::entry_refusal_text(SR::TooLow), "要珍惜自己的生命，请选择其他的广场。");
  EXPECT_EQ(square::entry_refusal_text(SR::Full), "试炼广场的全体人员都已经到了。");
  EXPECT_EQ(square::entry_refusal_text(SR::Outlaw), std::nullopt);
  EXPECT_EQ(square::entry_refusal_text(SR::other(9)), "不能进入试炼广场（9）");
  using CR = ovrid_client::client::CastleEntryRefusal;
  EXPECT_EQ(castle::entry_refusal_text(CR::NoCloak), std::nullopt);
  EXPECT_EQ(castle::entry_refusal_text(CR::NotOpen), "苍岩城堡入场时间已经过了");
  EXPECT_EQ(castle::entry_refusal_text(CR::TooHigh), "您对自己的能力太低估了，请选择其他的城堡。");
  EXPECT_EQ(castle::entry_refusal_text(CR::TooLow), "要珍惜自己的生命，请选择其他的城堡。");
  EXPECT_EQ(castle::entry_refusal_text(CR::Full), "此次进攻苍岩城堡的人数已经满，不能进入10以上的人员。");
  EXPECT_EQ(castle::entry_refusal_text(CR::Outlaw), std::nullopt);
  EXPECT_EQ(castle::entry_refusal_text(CR::other(3)), "不能进入苍岩城堡（3）");
}

TEST(SquareTimes, StatesSetTheBattleTimesAndTheirNoticeLastsThirtySeconds) {
  const square::Instant t0{};
  square::SquareEvent event;
  square::on_state(event, 1, t0);
  EXPECT_EQ(event.battle_start, t0 + 30s);
  EXPECT_EQ(event.battle_end, std::nullopt);
  // Elapsed time is cut to whole seconds, so 29.9 s reads as 29.
  EXPECT_EQ(square::state_elapsed(event, t0 + 29900ms), 29u);
  // Asking for the elapsed time also changes the event: at exactly 30 s the call returns nothing
  // and clears state_time, which the next line relies on.
  EXPECT_EQ(square::state_elapsed(event, t0 + 30s), std::nullopt);
  EXPECT_EQ(event.state_time, std::nullopt);
  square::on_state(event, 0, t0 + 40s);
  EXPECT_EQ(event.battle_start, t0 + 30s) << "state 0 keeps the times";
  EXPECT_EQ(event.state, 0);
  // State 2 sets the end in the way state 1 set the start, 30 s after it arrives: 50 + 30 = 80.
  square::on_state(event, 2, t0 + 50s);
  EXPECT_EQ(event.battle_end, t0 + 80s);

  square::SquareEvent ended;
  // With no end known yet, the result's arrival becomes the battle's end. The second result, at 9
  // s, leaves that time alone but replaces the whole ranking, even with an empty one.
  square::show_event_result(ended, {{{"甲", 1, 2, 3}}, std::nullopt, std::nullopt}, t0 + 5s);
  EXPECT_EQ(ended.battle_end, t0 + 5s);
  square::show_event_result(ended, {}, t0 + 9s);
  EXPECT_EQ(ended.battle_end, t0 + 5s);
  EXPECT_EQ(ended.ranking, square::EventRanking{}) << "a new result replaces the old one";
}

// The own rank isn't sent but found by looking for the own name in the list, counted from 1:
// second row, rank 2. Without that row the rank is empty though the own record stays; without an
// own record both are empty.
TEST(EventResults, TheServersRecordsBecomeTheWindowsRecords) {
  using Row = square::RankRow;
  ovrid_client::proto::msg::EventRanking result;
  result.own = Row{"我", 10, 20, 30};
  result.ranking = {Row{"甲", 90, 1, 2}, Row{"我", 10, 20, 30}};
  EXPECT_EQ(square::ranking_of(result), (square::EventRanking{result.ranking, result.own, 2}))
      << "the own rank is where the list bears the own name";
  result.ranking.pop_back();
  EXPECT_EQ(square::ranking_of(result).own_rank, std::nullopt) << "shown as \"-\"";
  result.own.reset();
  EXPECT_EQ(square::ranking_of(result), (square::EventRanking{result.ranking, std::nullopt, std::nullopt}));

  // The flag leads in the server's record but comes last in the window's, so the two can't be
  // filled in the same order.
  const ovrid_client::proto::msg::EventScore score{true, "我", 7, 8, 9};
  EXPECT_EQ(castle::result_of(score), (castle::CastleResult{"我", 7, 8, 9, true}));
}

TEST(CastleTimes, TheCountdownRunsThirtySeconds) {
  const castle::Instant t0{};
  castle::CastleEvent event;
  // Before a timer message there is no start time, hence no countdown.
  EXPECT_EQ(castle::timer_elapsed(event, t0), std::nullopt);
  castle::on_timer(event, 3, t0);
  EXPECT_EQ(event.countdown_kind, 3);
  EXPECT_EQ(castle::timer_elapsed(event, t0 + 12500ms), 12u);
  // As with the Square's notice, asking after the 30 s are over returns nothing and also clears
  // the start.
  EXPECT_EQ(castle::timer_elapsed(event, t0 + 31s), std::nullopt);
  EXPECT_EQ(event.countdown_start, std::nullopt);
}

// Hits and tile marks have separate tables: 131 sounds different in each, while 131 and 134 share
// one tile mark sound. Kinds without a sound give an empty result, not an empty name.
TEST(CastleObjects, TheGateAndStatuesSoundTheirOwnWay) {
  EXPECT_EQ(castle::hit_sound(131), "eHitGate.wav");
  EXPECT_EQ(castle::hit_sound(133), "eHitCristal.wav");
  EXPECT_EQ(castle::hit_sound(111), std::nullopt);
  EXPECT_EQ(castle::tile_mark_sound(131), "eHitGate2.wav");
  EXPECT_EQ(castle::tile_mark_sound(134), "eHitGate2.wav");
  EXPECT_EQ(castle::tile_mark_sound(100), std::nullopt);
}

}  // namespace
}  // namespace ovrid_gui

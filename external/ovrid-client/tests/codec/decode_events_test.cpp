// The decoder's layouts of the timed events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec_fixtures.hpp"
#include "decode_case.hpp"

namespace ovrid_client::proto::msg {
namespace {

using namespace fixtures;
using enum FrameKind;
using M = ServerMessage;

// One row takes 24 bytes: a 10-byte name, two bytes that do not reach the decoded row, and three
// little-endian 32-bit numbers, so 0a000000 is 10.
const std::string RANKING_ROW = ABC + "0000 0a000000 14000000 1e000000";

RankingRow ranking_row() { return {"abc", 10, 20, 30}; }

TEST(DecodeMessage, EveryTimedEventLayout) {
  // Some heads are shared and the content decides. Under 92 the value 2 is a state, while 3 and
  // above are timers whose kind is the value less 3, held at 4: 6 gives 3 and 9 gives 4. Under 93
  // a full score needs all 24 bytes after the FF; one byte less makes it a ranking without rows. A
  // ranking's first row is our own, so a count of 3 with two whole rows gives our row and one
  // other.
  expect_each_decodes({
      // Timed events.
      {"castle entry result", C1, "9a 03", M::CastleEntryResult{3}},
      {"castle state with holder and quest item", C1, "9b 07 2c01 0500 0900 0780 03",
       M::CastleState{7, 5, 300, {9, 5}, ObjectId{7}, std::uint8_t{3}}},
      {"castle state without holder", C1, "9b 02 0000 0000 0000 ffff 00", M::CastleState{2, 2, 0, {0, 0}, {}, {}}},
      {"castle quest item FF is none", C1, "9b 02 0000 0000 0000 ffff ff", M::CastleState{2, 2, 0, {0, 0}, {}, {}}},
      {"square entry result", C1, "90 01", M::SquareEntryResult{1}},
      {"event entry info", C1, "91 01 02", M::EventEntryInfo{{1, 2}}},
      {"square state", C1, "92 02", M::SquareState{2}},
      {"event timer kind 0", C1, "92 03", M::EventTimer{0, 3}},
      {"event timer kind 3", C1, "92 06", M::EventTimer{3, 6}},
      {"event timer above 7", C1, "92 09", M::EventTimer{4, 9}},
      {"event score", C1, "93 01 ff" + ABC + "0000 64000000 c8000000 2c010000", M::EventScore{true, "abc", 100, 200, 300}},
      {"event score one byte short is a ranking", C1, "93 01 ff" + ABC + "0000 64000000 c8000000 2c0100",
       M::EventRanking{1, true, {}, {}}},
      {"event ranking of our own row only", C1, "93 00 01" + RANKING_ROW, M::EventRanking{0, false, ranking_row(), {}}},
      {"event ranking of count 0", C1, "93 01 00" + RANKING_ROW, M::EventRanking{1, true, {}, {}}},
      {"event ranking takes whole rows", C1, "93 01 03" + RANKING_ROW + RANKING_ROW + "0102",
       M::EventRanking{1, true, ranking_row(), {ranking_row()}}},
  });
}

}  // namespace
}  // namespace ovrid_client::proto::msg

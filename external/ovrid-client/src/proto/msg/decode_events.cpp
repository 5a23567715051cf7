// The castle and square events.
#include <algorithm>

#include "decoders.hpp"

namespace ovrid_client::proto::msg::detail {
namespace {

constexpr std::size_t RANKING_ROW = 24;
constexpr std::uint8_t LAST_CASTLE_KIND = 5;
// Compared before the flag bit is masked off; afterwards it would be 0x7FFF and pass for a real
// id.
constexpr std::uint16_t NO_HOLDER = 0xFFFF;
constexpr std::uint8_t FIRST_TIMER_BYTE = 3;
constexpr std::uint8_t LAST_TIMER_KIND = 4;

// The name takes bytes 0 to 9 and the numbers start at 12, so bytes 10 and 11 are passed over.
RankingRow ranking_row(Body r) {
  return {read_name(r, 0), read_u32_le(r, 12), read_u32_le(r, 16), read_u32_le(r, 20)};
}

}  // namespace

ServerMessage decode_castle_entry_result(Body body) { return ServerMessage::CastleEntryResult{read_u8(body, 1)}; }

ServerMessage decode_castle_state(Body body) {
  ServerMessage::CastleState state;
  state.raw_state = read_u8(body, 1);
  // Larger states are folded into the last kind, so 9 is reported as 5 while raw_state keeps the
  // 9.
  state.kind = std::min(state.raw_state, LAST_CASTLE_KIND);
  state.remaining_secs = read_u16_le(body, 2);
  // The pair is filled in the reverse of the body's order: bytes 6-7 first, then bytes 4-5.
  state.kills = {read_u16_le(body, 6), read_u16_le(body, 4)};
  // The quest item's holder is the one id sent little-endian.
  if (const std::uint16_t holder = read_u16_le(body, 8); holder != NO_HOLDER) {
    state.holder = static_cast<ObjectId>(holder & 0x7FFF);
  }
  // Both 0x00 and 0xFF mean no item and leave quest_item unset.
  if (const std::uint8_t item = read_u8(body, 10); item >= 0x01 && item <= 0xFE) state.quest_item = item;
  return state;
}

ServerMessage decode_square_entry_result(Body body) { return ServerMessage::SquareEntryResult{read_u8(body, 1)}; }

ServerMessage decode_event_entry_info(Body body) {
  return ServerMessage::EventEntryInfo{{read_u8(body, 1), read_u8(body, 2)}};
}

ServerMessage decode_square_state(Body body) { return ServerMessage::SquareState{read_u8(body, 1)}; }

ServerMessage decode_event_timer(Body body) {
  const std::uint8_t raw = read_u8(body, 1);
  // Raw 3 to 7 become kinds 0 to 4, and higher values stay at 4. A raw value below 3 wraps in
  // eight bits and also ends at 4: 2 gives 255, then 4.
  return ServerMessage::EventTimer{std::min<std::uint8_t>(raw - FIRST_TIMER_BYTE, LAST_TIMER_KIND), raw};
}

ServerMessage decode_event_score(Body body) {
  return ServerMessage::EventScore{read_u8(body, 1) == 0x01, read_name(body, 3), read_u32_le(body, 15),
                                   read_u32_le(body, 19), read_u32_le(body, 23)};
}

ServerMessage decode_event_ranking(Body body) {
  ServerMessage::EventRanking ranking;
  ranking.result = read_u8(body, 1);
  ranking.flag = ranking.result != 0;
  // The count includes our own row, so a count of 11 gives at most 10 ranking entries.
  auto rows = read_list(body, 3, read_u8(body, 2), RANKING_ROW, ranking_row);
  // The first row is our own result.
  if (!rows.empty()) {
    // Moved out before the erase, which shifts the other rows forward. With no rows at all, own
    // keeps its initial value.
    ranking.own = std::move(rows.front());
    rows.erase(rows.begin());
  }
  ranking.ranking = std::move(rows);
  return ranking;
}

}  // namespace ovrid_client::proto::msg::detail

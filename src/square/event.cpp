/*
 * Keeps the Square's record up to date: states set the battle times, a result fills the ranking,
 * and a refused entry becomes a log line. The caller passes the time in, so nothing here reads a
 * clock. Asking for the elapsed time also changes the record, because it drops the state time once
 * the notice is over.
 */
#include "square/event.hpp"

#include <algorithm>

#include "modals/message_box.hpp"

namespace ovrid_gui::square {

EventRanking ranking_of(const ovrid_client::proto::msg::EventRanking& result) {
  EventRanking ranking{result.ranking, result.own, std::nullopt};
  if (!result.own) return ranking;
  // Names must match exactly and the first match counts. Its position from 1 is the rank, so a
  // match at index 2 gives 3.
  const auto found = std::ranges::find(result.ranking, result.own->name, &RankRow::name);
  const auto rank = found - result.ranking.begin() + 1;
  // Without a match `rank` is the list's size plus 1, so the end test has to stand beside it. A
  // rank above 255 does not fit the byte and stays unset.
  if (found != result.ranking.end() && rank <= 255) ranking.own_rank = static_cast<std::uint8_t>(rank);
  return ranking;
}

void on_state(SquareEvent& event, std::uint8_t state, Instant now) {
  event.state = state;
  event.state_time = now;
  // State 0 leaves both battle times as they were.
  if (state == 1) event.battle_start = now + NOTICE_TIME;
  if (state == 2) event.battle_end = now + NOTICE_TIME;
}

std::optional<std::uint32_t> state_elapsed(SquareEvent& event, Instant now) {
  if (!event.state_time) return std::nullopt;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - *event.state_time);
  if (seconds >= NOTICE_TIME) {
    // With the time dropped, later calls stop at the first test until a new state arrives.
    event.state_time.reset();
    return std::nullopt;
  }
  // A `now` before the state time would give negative seconds, which the unsigned result would
  // turn into a huge number; it counts as 0.
  return static_cast<std::uint32_t>(std::max<std::int64_t>(0, seconds.count()));
}

void show_event_result(SquareEvent& event, EventRanking ranking, Instant now) {
  event.ranking = std::move(ranking);
  if (!event.battle_end) event.battle_end = now;
}

std::optional<std::string> entry_refusal_text(const ovrid_client::client::SquareEntryRefusal& refusal) {
  using R = ovrid_client::client::SquareEntryRefusal;
  switch (refusal.kind()) {
    case R::NoTicket:
    case R::Outlaw: return std::nullopt;
    case R::NotOpen: return "试炼广场的入场时间已经过了。";
    case R::TooHigh: return "您对自己的能力太低估了，请选择其他的广场。";
    case R::TooLow: return "要珍惜自己的生命，请选择其他的广场。";
    case R::Full: return "试炼广场的全体人员都已经到了。";
    case R::Other: {
      const auto code = std::get<std::uint8_t>(refusal.payload());
      return "不能进入" + std::string(modals::SQUARE_NAME) + "（" + std::to_string(code) + "）";
    }
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::square

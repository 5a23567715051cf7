/*
 * Holds the Castle's rules and texts apart from any drawing. The countdown is kept as a kind and a
 * start instant: on_timer sets both, and timer_elapsed works out the seconds on demand and clears
 * the start once the time is up.
 */
#include "castle/event.hpp"

#include <algorithm>

#include "modals/message_box.hpp"

namespace ovrid_gui::castle {

CastleResult result_of(const ovrid_client::proto::msg::EventScore& score) {
  return {score.name, score.points, score.experience, score.zen, score.flag};
}

CloakLevels castle_cloak_levels(std::uint8_t castle) {
  if (castle == 7) return {7, 6};
  return {castle, std::nullopt};
}

std::string castle_row_text(std::uint8_t number, const square::Band& band) {
  return "第" + std::to_string(number) + "城堡" + square::band_text(band);
}

void on_timer(CastleEvent& event, std::uint8_t kind, Instant now) {
  // A new announcement during a countdown replaces its kind and starts it afresh.
  event.countdown_kind = kind;
  event.countdown_start = now;
}

std::optional<std::uint32_t> timer_elapsed(CastleEvent& event, Instant now) {
  if (!event.countdown_start) return std::nullopt;
  // Fractions are cut off, so 29.9 seconds give 29 and the result stays within 0 to 29. A `now`
  // before the start gives 0.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - *event.countdown_start);
  if (seconds >= COUNTDOWN_TIME) {
    event.countdown_start.reset();
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(std::max<std::int64_t>(0, seconds.count()));
}

std::optional<std::string> entry_refusal_text(const ovrid_client::client::CastleEntryRefusal& refusal) {
  using R = ovrid_client::client::CastleEntryRefusal;
  const std::string name(modals::CASTLE_NAME);
  switch (refusal.kind()) {
    case R::NoCloak:
    // These two refusals yield no text, so callers must handle an empty result.
    case R::Outlaw: return std::nullopt;
    case R::NotOpen: return name + "入场时间已经过了";
    case R::TooHigh: return "您对自己的能力太低估了，请选择其他的城堡。";
    case R::TooLow: return "要珍惜自己的生命，请选择其他的城堡。";
    case R::Full: return "此次进攻" + name + "的人数已经满，不能进入10以上的人员。";
    case R::Other: {
      // The payload is read as a code in this case alone; std::get throws if it holds another
      // type.
      const auto code = std::get<std::uint8_t>(refusal.payload());
      return "不能进入" + name + "（" + std::to_string(code) + "）";
    }
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::castle

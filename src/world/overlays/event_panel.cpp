/*
 * Picks the running event's text from the client snapshot and the event windows, finds a free
 * place at the top of the view, and paints the text there with the countdown lines under it.
 * paint_event_panel drives the rest: it settles the place first, then asks event_panel_text for
 * the panel and countdown_lines for the lines, and hangs both from that place. The snapshot tells
 * which event runs and how far it has got, while the windows supply the times that are compared
 * with now. Nothing is kept between calls.
 */
#include "world/overlays/event_panel.hpp"

#include <algorithm>
#include <chrono>

#include "ovrid_client/data/event_tiers.hpp"
#include "paint/shadowed_text.hpp"
#include "paint/snapped.hpp"

namespace ovrid_gui::world::overlays {
namespace {

using namespace std::chrono_literals;
using ovrid_client::ObjectId;
using ovrid_client::client::ClientState;

// Found in the goal slot, kills[1], when the present step has no kill goal.
constexpr std::uint16_t NO_COUNT = 0xFFFF;
constexpr auto ANNOUNCEMENT_LIFE = 30s;
constexpr paint::Font PANEL_FONT{13.0f};
constexpr paint::Font COUNTDOWN_FONT{18.0f};
constexpr paint::Colour GOLD = paint::argb(0xfff0d060);

// Pads but never cuts: 5 gives "05" and 100 stays "100".
std::string two_digits(std::uint32_t value) {
  std::string text = std::to_string(value);
  return text.size() < 2 ? "0" + text : text;
}

std::string weapon_name(const ovrid_client::proto::msg::CastleState& castle) {
  if (!castle.quest_item) return "大天使之武器";
  switch (*castle.quest_item) {
    case 1: return "大天使之杖";
    case 2: return "大天使之剑";
    case 3: return "大天使之弩";
    default: return "大天使之武器";
  }
}

// A holder who is not among the snapshot's players has no name to show, so the general word for a
// teammate stands in.
std::string carrier_name(const ClientState& snapshot, ObjectId carrier) {
  const auto found = std::ranges::find(snapshot.players, carrier, &ovrid_client::world::Player::id);
  return found == snapshot.players.end() ? "队友" : found->name;
}

EventPanelText castle_panel(const ClientState& snapshot, const ovrid_client::proto::msg::CastleState& castle) {
  const std::uint8_t map = snapshot.own_character ? snapshot.own_character->map : 0;
  // A map without a castle number, or a missing own character whose map counts as 0, must still
  // give a title, so the lookup falls back to 0.
  const std::uint8_t number = ovrid_client::data::verad_erizad_of_map(map).value_or(0);
  EventPanelText text;
  text.title = "苍岩城堡 " + std::to_string(number) + "    剩余时间 " + two_digits(castle.remaining_secs / 60u) + ":" +
               two_digits(castle.remaining_secs % 60u);
  const std::uint16_t killed = castle.kills[0];
  const std::uint16_t goal = castle.kills[1];
  // A goal of 0 would divide by zero and NO_COUNT is no goal, so both give no bar. Capping the
  // kills keeps the share at 1 or below: 120 of 100 gives 1, though the count text still reads
  // 120/100.
  const auto progress = [&]() -> std::optional<float> {
    if (goal == 0 || goal == NO_COUNT) return std::nullopt;
    return static_cast<float>(std::min(killed, goal)) / static_cast<float>(goal);
  };
  const std::string count = " : ( " + std::to_string(killed) + "/" + std::to_string(goal) + " )";
  switch (castle.kind) {
    case 0: text.line = "战斗开始！"; break;
    case 2: text.line = "苍岩城堡任务结束"; break;
    // One kind covers several steps, told apart by which fields are filled: a goal means a kill
    // count; without one, no quest item means the coffin still stands, no holder means the weapon
    // lies on the ground, and a holder is either us or a teammate. The order matters, since each
    // test relies on the ones before it having failed.
    case 4:
      if (goal != NO_COUNT) {
        text.line = "骷灵巫师" + count;
        text.progress = progress();
      } else if (!castle.quest_item) {
        text.line = "击碎水晶灵柩";
      } else if (!castle.holder) {
        text.line = "拾取" + weapon_name(castle);
      } else if (snapshot.own_character && *castle.holder == snapshot.own_character->id) {
        text.line = "把" + weapon_name(castle) + "交给大天使";
      } else {
        text.line = carrier_name(snapshot, *castle.holder) + " 带着" + weapon_name(castle);
      }
      break;
    // Any further kind lands here too. A goal of 0 shows its count without a bar.
    default:  // 1, 3 and 5
      if (goal == NO_COUNT) {
        text.line = "城桥已放下：击破苍岩城门";
      } else {
        text.line = "怪物" + count;
        text.progress = progress();
      }
  }
  return text;
}

EventPanelText square_panel(const ClientState& snapshot, const effects::EventWindows& events, vocab::Instant now) {
  EventPanelText text;
  text.title = "试炼广场 第" + std::to_string(snapshot.square_entry.square) + "广场";
  const auto& start = events.square_event.battle_start;
  const auto& end = events.square_event.battle_end;
  // The end is tested before the start, because after the battle both times have passed and the
  // start alone would still read as fighting.
  if (end && now >= *end) {
    text.line = "战斗结束";
  } else if (start && now >= *start) {
    // The branch holds only from the start on, so the count is not negative and survives the cast
    // to unsigned. Part seconds are dropped: 75.9 s reads 01:15.
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(now - *start).count();
    text.line = "战斗中    已进行 " + two_digits(static_cast<std::uint32_t>(secs / 60)) + ":" +
                two_digits(static_cast<std::uint32_t>(secs % 60));
  } else {
    text.line = "等待战斗开始";
  }
  return text;
}

}  // namespace

PanelPlace event_panel_place(const paint::Rect& overlay, std::span<const paint::Rect> occupied) {
  const float band_top = overlay.top + 8;
  const float band_bottom = overlay.top + 68;
  const float centre = (overlay.left + overlay.right) / 2;
  float left = overlay.left;
  float right = overlay.right;
  float lowest = band_top;
  for (const paint::Rect& rect : occupied) {
    // Every rectangle counts towards the fallback height, even one outside the band, so this comes
    // before the test that skips those.
    lowest = std::max(lowest, rect.bottom + 8);
    if (rect.top > band_bottom || rect.bottom < band_top || rect.left > overlay.right || rect.right < overlay.left) {
      continue;
    }
    // A rectangle whose middle lies left of the view's centre narrows the gap from the left, any
    // other from the right. In a view from 0 to 1000, one from 0 to 450 leaves 450 to 1000.
    if (centre > (rect.left + rect.right) / 2) {
      left = std::max(left, rect.right);
    } else {
      right = std::min(right, rect.left);
    }
  }
  // 256 is the panel's 240 plus 8 points on either side, and it also keeps the clamp's lower bound
  // from passing its upper one. With the gap 450 to 1000 the centre moves from 500 to 578.
  if (right - left >= 256) return {std::clamp(centre, left + 128, right - 128), band_top};
  return {centre, lowest};
}

std::optional<EventPanelText> event_panel_text(const ClientState& snapshot, const effects::EventWindows& events,
                                               vocab::Instant now) {
  if (snapshot.castle_event) return castle_panel(snapshot, *snapshot.castle_event);
  if (snapshot.square_entry.present != 0) return square_panel(snapshot, events, now);
  return std::nullopt;
}

std::uint32_t seconds_left(vocab::Instant arrived, vocab::Instant now) {
  const auto passed = vocab::age(arrived, now);
  if (passed >= ANNOUNCEMENT_LIFE) return 0;
  // Works in nanoseconds so that adding one less than a second before the division rounds up: 29.5
  // s left gives 30, and the last fraction of a second still gives 1.
  const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(ANNOUNCEMENT_LIFE - passed).count();
  return static_cast<std::uint32_t>((left + 999'999'999) / 1'000'000'000);
}

std::vector<std::string> countdown_lines(const effects::EventWindows& events, vocab::Instant now) {
  std::vector<std::string> lines;
  const castle::CastleEvent& castle = events.castle_event;
  if (castle.countdown_start) {
    static constexpr const char* ANNOUNCEMENTS[] = {"入场结束", "的潜入", "竞赛结束", "竞赛关闭"};
    const std::uint8_t kind = castle.countdown_kind;
    // Keeps the index inside the table; a kind beyond it gets no line.
    if (kind < std::size(ANNOUNCEMENTS)) {
      lines.push_back(std::string("苍岩城堡 ") + ANNOUNCEMENTS[kind] + " (" +
                      std::to_string(seconds_left(*castle.countdown_start, now)) + " 秒后)");
    }
  }
  const square::SquareEvent& square = events.square_event;
  if (square.state_time) {
    const std::string left = std::to_string(seconds_left(*square.state_time, now));
    switch (square.state) {
      case 2: lines.push_back("试炼广场关闭(" + left + " 秒后)"); break;
      case 1: lines.push_back("试炼广场" + left + "秒后开始"); break;
      default: lines.push_back("试炼广场进场结束 (" + left + " 秒后)");
    }
  }
  return lines;
}

void paint_event_panel(paint::Painter& painter, const paint::Rect& overlay, std::span<const paint::Rect> occupied,
                       const ClientState& snapshot, const effects::EventWindows& events, vocab::Instant now) {
  const float ppp = painter.pixels_per_point();
  const PanelPlace place = event_panel_place(overlay, occupied);
  float line_y = place.top + 26;
  if (const std::optional<EventPanelText> text = event_panel_text(snapshot, events, now)) {
    const paint::Rect panel{place.centre_x - EVENT_PANEL_WIDTH / 2, place.top, place.centre_x + EVENT_PANEL_WIDTH / 2,
                            place.top + EVENT_PANEL_HEIGHT};
    painter.fill_rect(paint::snap(panel, ppp), paint::argb(0xa0000000), 3);
    paint::paint_shadowed_text(painter, {place.centre_x, place.top + 18}, text->title, PANEL_FONT, GOLD, 1);
    paint::paint_shadowed_text(painter, {place.centre_x, place.top + 36}, text->line, PANEL_FONT,
                               paint::argb(0xffe6e6ec), 1);
    if (text->progress) {
      const paint::Rect bar{panel.left + 10, place.top + 42, panel.left + 230, place.top + 46};
      painter.fill_rect(paint::snap(bar, ppp), paint::argb(0xff502222));
      // The track is 220 points long, the panel's 240 less 10 at each end, so a progress of 0.5
      // fills 110.
      painter.fill_rect(paint::snap(paint::Rect{bar.left, bar.top, bar.left + *text->progress * 220, bar.bottom}, ppp),
                        paint::argb(0xffc03030));
    }
    line_y = panel.bottom + 26;
  }
  for (const std::string& line : countdown_lines(events, now)) {
    paint::paint_shadowed_text(painter, {place.centre_x, line_y}, line, COUNTDOWN_FONT, GOLD, 1);
    line_y += 26;
  }
}

}  // namespace ovrid_gui::world::overlays

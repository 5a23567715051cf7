/*
 * Places and paints the running banner, the message log, the notices and the minimap. For the log,
 * the notices and the minimap, one function works out positions and a paint function draws from
 * them, so the layout can be had without painting. The banner also changes its input: paint_banner
 * starts the front banner's clock and drops the banner once it has run out, so repeated calls
 * carry the queue forward.
 */
#include "world/overlays/strip_overlays.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "paint/shadowed_text.hpp"
#include "paint/snapped.hpp"
#include "world/overlays/text_rows.hpp"

namespace ovrid_gui::world::overlays {
namespace {

using namespace std::chrono_literals;

constexpr float STRIP_HEIGHT = 20.0f;
constexpr paint::Font BANNER_FONT{14.0f};
constexpr paint::Font LOG_FONT{13.0f};
constexpr paint::Font NOTICE_FONT{15.0f};
constexpr paint::Colour SHADE = paint::argb(0x8c000000);
constexpr auto LOG_AGE = 600s;  // lines older than 599 whole seconds are not shown
constexpr float NOTICE_LIFE = 30.0f;

}  // namespace

Rect banner_strip(const Rect& overlay, float first_quick_slot_left) {
  return {overlay.left, overlay.bottom - STRIP_HEIGHT, first_quick_slot_left - 22, overlay.bottom};
}

// The text enters at the right edge and moves left by 5 points a second times the repeat value:
// with 4, it has moved 200 points after 10 s.
float banner_text_left(const effects::Banner& banner, const Rect& strip, float seconds) {
  return strip.right - 5 * static_cast<float>(banner.repeat) * seconds;
}

void paint_banner(effects::Overlays& overlays, paint::Painter& painter, Instant now, const Rect& strip) {
  if (overlays.banners.empty()) return;
  // The clock starts at the first paint, so time spent waiting in the queue does not count.
  if (!overlays.banner_started) overlays.banner_started = now;
  const effects::Banner& banner = overlays.banners.front();
  const paint::Size size = painter.text_size(banner.text, BANNER_FONT);
  const float x = banner_text_left(banner, strip, vocab::age_secs(*overlays.banner_started, now));
  // The text has wholly passed the left edge. Clearing the start time lets the next banner begin
  // at the right edge on the next call, and returning at once matters because the erase leaves the
  // banner reference unusable.
  if (strip.left > x + size.width) {
    overlays.banners.erase(overlays.banners.begin());
    overlays.banner_started.reset();
    return;
  }
  const float ppp = painter.pixels_per_point();
  painter.fill_rect(paint::snap(strip, ppp), SHADE);
  // Cuts the text off at the strip's ends while it slides in and out, until the scope ends with
  // the function.
  const paint::ClipScope clip(painter, strip);
  const float middle = (strip.top + strip.bottom) / 2;
  painter.text({paint::snap(x, ppp), paint::snap(middle - size.height / 2, ppp)}, paint::LEFT_TOP, banner.text,
               BANNER_FONT, colour_of_rgba(banner.colour));
}

// Goes from the newest line upwards from the rectangle's bottom. The budget counts wrapped rows,
// and a line that would exceed it is left out whole.
std::vector<LogRow> log_rows(const paint::Painter& painter, const feedback::MessageLog& log, const Rect& rect,
                             std::uint8_t budget, Instant now) {
  const float wrap = std::clamp(rect.right - rect.left - 16, 1.0f, 310.0f);
  std::vector<LogRow> drawn;
  std::size_t rows_drawn = 0;
  float y = rect.bottom - 8;
  for (std::size_t back = 0; back < log.size(); ++back) {
    const std::size_t index = log.size() - 1 - back;
    const feedback::LogLine& line = log[index];
    // Stopping here instead of skipping relies on the log being in time order, oldest first.
    if (vocab::age(line.time, now) >= LOG_AGE) break;
    const std::vector<TextRow> rows = wrap_rows(painter, line.text, LOG_FONT, wrap);
    const std::size_t count = std::max<std::size_t>(rows.size(), 1);
    // The newest line is exempt from the budget, so a long one is still shown in full.
    if (!drawn.empty() && rows_drawn + count > budget) break;
    const float first = rows.empty() ? 0.0f : rows.front().size.height;
    // A line's first row takes 18 points whatever its height: a row 15 high moves y up by 3 + 15,
    // and an empty line by the full 18.
    y = y - (18 - first) - rows_height(rows);
    float row_top = y;
    for (const TextRow& row : rows) {
      drawn.push_back({index, row.text, {rect.left + 8, row_top}, row.size});
      row_top += row.size.height;
    }
    // An empty line keeps its place as a row without text, which paint_log passes over.
    if (rows.empty()) drawn.push_back({index, {}, {rect.left + 8, y}, {}});
    rows_drawn += count;
  }
  return drawn;
}

void paint_log(paint::Painter& painter, const feedback::MessageLog& log, const Rect& rect, std::uint8_t budget,
               Instant now) {
  const float ppp = painter.pixels_per_point();
  for (const LogRow& row : log_rows(painter, log, rect, budget, now)) {
    if (row.text.empty()) continue;
    const Point at{paint::snap(row.at.x, ppp), paint::snap(row.at.y, ppp)};
    painter.fill_rect(paint::snap(Rect{at.x - 4, at.y - 1, at.x + row.size.width + 4, at.y + row.size.height + 1}, ppp),
                      SHADE);
    painter.text(at, paint::LEFT_TOP, row.text, LOG_FONT, colour_of_rgba(log[row.line].colour));
  }
}

std::vector<NoticePlace> notice_places(std::span<const effects::TimedNotice> notices, Instant now, Point anchor) {
  std::vector<NoticePlace> places;
  if (notices.empty()) return places;
  // Runs from 0 to 1 in the newest notice's first quarter second and drives both the slide and its
  // fade-in. At 0.1 s it is 0.4, so the newest sits 12 points below the anchor and the one before
  // it 8 above.
  const float l = std::min(1.0f, 4 * vocab::age_secs(notices.back().start, now));
  const float slide = (1 - l) * 20;
  for (std::size_t i = 0; i < notices.size(); ++i) {
    const effects::TimedNotice& notice = notices[notices.size() - 1 - i];
    // Full until the last two seconds of the 30, then falling: 0.5 at 29 s.
    const float w = std::clamp((NOTICE_LIFE - vocab::age_secs(notice.start, now)) / 2, 0.0f, 1.0f);
    const float fade = i == 0 && !std::isnan(l) ? std::min(l, w) : w;
    places.push_back({notice.text, {anchor.x, anchor.y - (20 * static_cast<float>(i) - slide)}, fade});
  }
  return places;
}

void paint_notices(paint::Painter& painter, std::span<const effects::TimedNotice> notices, Instant now, Point anchor) {
  for (const NoticePlace& place : notice_places(notices, now, anchor)) {
    paint::paint_shadowed_text(painter, place.at, place.text, NOTICE_FONT, paint::argb(0xffffd740), place.fade);
  }
}

MinimapGeometry minimap_geometry(Point origin, const Rect& view, Point camera, float ppp) {
  const Rect square{origin.x + 8, origin.y + 8, origin.x + 136, origin.y + 136};
  // The camera's axes are swapped on the map: y runs across and x runs down. At half a point per
  // unit, the 128-point square spans 256 units.
  const Point own{square.left + camera.y / 2, square.top + camera.x / 2};
  // The frame is 1/32 of the view's size, centred on the own point: a view 1280 wide gives a frame
  // 40 wide.
  const float half_w = view.width() / 64;
  const float half_h = view.height() / 64;
  return {paint::snap(square, ppp), paint::snap(Rect{own.x - half_w, own.y - half_h, own.x + half_w, own.y + half_h}, ppp),
          own};
}

// The dark fill serves as the ground when there is no texture. The own marker is a white square of
// 6 points with a blue one of 4 on top, leaving a white rim, and the border comes last so that it
// stays unbroken.
void paint_minimap(paint::Painter& painter, Point origin, const Rect& view, Point camera,
                   std::optional<paint::TextureId> texture) {
  const float ppp = painter.pixels_per_point();
  const MinimapGeometry g = minimap_geometry(origin, view, camera, ppp);
  painter.fill_rect(g.square, paint::argb(0xaa000000));
  if (texture) painter.image(*texture, g.square, {0, 0, 1, 1});
  painter.stroke_rect(g.view_frame, {1.0f, paint::argb(0xffe83030)});
  painter.fill_rect(paint::snap(Rect{g.own.x - 3, g.own.y - 3, g.own.x + 3, g.own.y + 3}, ppp), paint::argb(0xffffffff));
  painter.fill_rect(paint::snap(Rect{g.own.x - 2, g.own.y - 2, g.own.x + 2, g.own.y + 2}, ppp), paint::argb(0xff4878d8));
  painter.stroke_rect(g.square, {1.0f, paint::argb(0xff5a526e)});
}

}  // namespace ovrid_gui::world::overlays

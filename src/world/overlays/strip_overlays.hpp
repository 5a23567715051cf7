#pragma once
// The overlays along the bottom of the view: the scrolling banner strip, the message log rows
// above it and the timed notices centred over both; and the minimap with its frame.

#include <optional>
#include <span>
#include <vector>

#include "feedback/message_log.hpp"
#include "effects/world_effects.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::world::overlays {

using vocab::Instant;
using paint::Point;
using paint::Rect;

// The banner strip: the bottom 20 points of the overlay, up to 22 points left of the first quick slot.
[[nodiscard]] Rect banner_strip(const Rect& overlay, float first_quick_slot_left);

// The text's left edge: right − 5 × speed × seconds since the banner started.
[[nodiscard]] float banner_text_left(const effects::Banner& banner, const Rect& strip, float seconds);
// Starts the front banner on its first frame, pops it once it has left the strip (nothing drawn
// that frame; the next starts on its own first frame).
void paint_banner(effects::Overlays& overlays, paint::Painter& painter, Instant now, const Rect& strip);

// One drawn log line: its rows' top edges and its text's left edge.
struct LogRow {
  std::size_t line = 0;  // index in the log
  std::string_view text;
  Point at;  // top-left of the row's text
  paint::Size size;
};
// The rows of the newest lines that fit `budget` rows (at least the newest line) and are at most
// 599 whole seconds old, bottom up.
[[nodiscard]] std::vector<LogRow> log_rows(const paint::Painter& painter, const feedback::MessageLog& log,
                                           const Rect& rect, std::uint8_t budget, Instant now);
void paint_log(paint::Painter& painter, const feedback::MessageLog& log, const Rect& rect, std::uint8_t budget,
               Instant now);

struct NoticePlace {
  std::string_view text;
  Point at;  // the middle of the text's bottom edge
  float fade = 1;
};
// Newest first; the stack slides up 20 points during a new notice's first quarter second and
// each notice fades out in its last 2 s of 30.
[[nodiscard]] std::vector<NoticePlace> notice_places(std::span<const effects::TimedNotice> notices, Instant now,
                                                     Point anchor);
void paint_notices(paint::Painter& painter, std::span<const effects::TimedNotice> notices, Instant now, Point anchor);

// The minimap square 128 points wide at `origin` + 8, the view's frame on it and the own marker.
struct MinimapGeometry {
  Rect square;
  Rect view_frame;
  Point own;
};
[[nodiscard]] MinimapGeometry minimap_geometry(Point origin, const Rect& view, Point camera, float pixels_per_point);
void paint_minimap(paint::Painter& painter, Point origin, const Rect& view, Point camera,
                   std::optional<paint::TextureId> texture);

}  // namespace ovrid_gui::world::overlays

/*
 * Paints a row of timed icons, pairing entries with squares by position. For a pair, paint_icons
 * layers the tile, a sheen, the symbol, the elapsed shade and the frame, then writes the number
 * below; later layers cover earlier ones, so that order matters. Symbols are laid out on a Grid
 * whose unit is a thirtieth of the square's width, which lets one set of offsets serve different
 * sizes. The shade and the number are both derived from the entry and the caller's `now`, with
 * nothing remembered between frames.
 */
#include "buffs/icons.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string>

#include "paint/shadowed_text.hpp"

namespace ovrid_gui::buffs {
namespace {

using paint::argb;
using paint::Point;
using paint::Rect;

constexpr float TWO_PI = 6.2831855f;
constexpr float HALF_PI = 1.5707964f;
// Slices in a full turn, 7.5 degrees apiece; a partly filled fan takes a proportional share of
// them.
constexpr std::uint32_t FAN_STEPS = 48;
constexpr float CORNER = 3.0f;
// One tile colour per symbol, in the order of the cases in paint_symbol. The array's size also
// bounds the index in paint_icons, so a new symbol needs an entry here and a case there.
constexpr std::array<std::uint32_t, 5> BACKGROUNDS{0xFF1E3A78, 0xFF781A14, 0xFF3C1E6E, 0xFF6A4A10, 0xFF124A46};

// Points of the symbols: offsets from the centre in units of a thirtieth of the square.
struct Grid {
  Point centre;
  float u;
  // Positive dy goes down. In a square 20 wide u is 2/3, so at(-8, -10) lies 5.33 left of the
  // centre and 6.67 above it.
  [[nodiscard]] Point at(float dx, float dy) const { return {centre.x + dx * u, centre.y + dy * u}; }
  [[nodiscard]] Rect rect(float x0, float y0, float x1, float y1) const {
    return {centre.x + x0 * u, centre.y + y0 * u, centre.x + x1 * u, centre.y + y1 * u};
  }
  [[nodiscard]] paint::Stroke stroke(float width, std::uint32_t colour) const { return {width * u, argb(colour)}; }
};

// A rectangle's outline with rounded corners (the bottom ones square when `top_only`), as a
// convex path.
std::vector<Point> rounded_path(const Rect& r, float radius, bool top_only) {
  constexpr int ARC_STEPS = 4;
  std::vector<Point> path;
  // Adds a quarter circle of five points, 22.5 degrees apart, starting at angle `from`. Because y
  // grows downward, a rising angle runs clockwise on the screen.
  const auto arc = [&](Point centre, float from) {
    for (int k = 0; k <= ARC_STEPS; ++k) {
      const float a = from + HALF_PI * static_cast<float>(k) / ARC_STEPS;
      path.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
  };
  // The corners follow clockwise from the top left, whose arc starts at the left edge (180
  // degrees) and ends at the top edge. Another order would make the path cross itself.
  arc({r.left + radius, r.top + radius}, 2 * HALF_PI);
  arc({r.right - radius, r.top + radius}, 3 * HALF_PI);
  if (top_only) {
    path.push_back({r.right, r.bottom});
    path.push_back({r.left, r.bottom});
  } else {
    arc({r.right - radius, r.bottom - radius}, 0);
    arc({r.left + radius, r.bottom - radius}, HALF_PI);
  }
  return path;
}

void paint_shield(paint::Painter& p, const Grid& g) {
  const std::array shield{g.at(-8, -10), g.at(8, -10), g.at(8, 0), g.at(0, 11), g.at(-8, 0)};
  p.fill_polygon(shield, argb(0xFFC8D0DC));
  p.stroke_polygon(shield, g.stroke(1, 0xFF405070));
  p.line(g.at(0, -7), g.at(0, 6), g.stroke(2, 0xFF2C58B0));
  p.line(g.at(-5, -3), g.at(5, -3), g.stroke(2, 0xFF2C58B0));
}

void paint_sword(paint::Painter& p, const Grid& g) {
  const std::array blade{g.at(0, -12), g.at(2.5f, -9), g.at(2.5f, 4), g.at(-2.5f, 4), g.at(-2.5f, -9)};
  p.fill_polygon(blade, argb(0xFFE0E4EC));
  p.stroke_polygon(blade, g.stroke(1, 0xFF505058));
  p.fill_rect(g.rect(-7, 4, 7, 6.5f), argb(0xFFE8B830), 1);
  p.fill_rect(g.rect(-1.5f, 6.5f, 1.5f, 10.5f), argb(0xFF6A4020));
  p.fill_circle(g.at(0, 11.5f), 2 * g.u, argb(0xFFE8B830));
}

void paint_soul_orb(paint::Painter& p, const Grid& g) {
  p.fill_circle(g.centre, 10 * g.u, paint::premultiply(176, 144, 255, 90));
  p.stroke_circle(g.centre, 10 * g.u, g.stroke(1.5f, 0xFFDCCCFF));
  p.stroke_circle(g.centre, 6 * g.u, {g.u, paint::premultiply(220, 204, 255, 120)});
  p.fill_circle(g.at(-4, -4), 2 * g.u, argb(0xFFFFFFFF));
}

void paint_sun_heart(paint::Painter& p, const Grid& g) {
  // Eight rays, 45 degrees apart, from 10 to 13.5 units out, which leaves the middle free for the
  // heart.
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * (TWO_PI / 8);
    p.line(g.at(10 * std::cos(a), 10 * std::sin(a)), g.at(13.5f * std::cos(a), 13.5f * std::sin(a)),
           g.stroke(1.5f, 0xFFFFE080));
  }
  p.fill_circle(g.at(-4, -2), 4.5f * g.u, argb(0xFFE83040));
  p.fill_circle(g.at(4, -2), 4.5f * g.u, argb(0xFFE83040));
  // At y = -0.5 the two circles reach out to about x = 8.24 on either side, so a triangle starting
  // at 8.4 joins them without a notch. The shared colour hides the seams.
  const std::array heart{g.at(-8.4f, -0.5f), g.at(8.4f, -0.5f), g.at(0, 9)};
  p.fill_polygon(heart, argb(0xFFE83040));
}

void paint_bottle(paint::Painter& p, const Grid& g) {
  // The triples are start x, end x and y of short strokes left of the bottle.
  for (const auto& [x0, x1, y] : {std::array{-13.0f, -7.0f, -2.0f}, {-14.0f, -7.0f, 3.0f}, {-12.0f, -7.0f, 8.0f}}) {
    p.line(g.at(x0, y), g.at(x1, y), g.stroke(1.5f, 0xFFA8F0E0));
  }
  p.fill_rect(g.rect(-0.5f, -10, 4.5f, -5), argb(0xFFD89A48));
  // Neck, shoulder and body are filled as separate convex pieces that share their edges at y = -5
  // and y = -1; the bottle as a whole is not convex.
  const std::array shoulder{g.at(-0.5f, -5), g.at(4.5f, -5), g.at(9, -1), g.at(-5, -1)};
  p.fill_polygon(shoulder, argb(0xFFD89A48));
  const std::array body{g.at(-5, -1), g.at(9, -1), g.at(9, 10), g.at(7.5f, 12), g.at(-3.5f, 12), g.at(-5, 10)};
  p.fill_polygon(body, argb(0xFFD89A48));
  {
    // The liquid is the body filled again in a darker colour, cut off above y = 3 so that it
    // follows the bottle's lower corners. The block ends the clip before the surface line and the
    // outline are drawn.
    const paint::ClipScope liquid(p, g.rect(-15, 3, 15, 15));
    p.fill_polygon(body, argb(0xFFA05010));
  }
  p.line(g.at(-5, 3), g.at(9, 3), g.stroke(1, 0xFFF4D080));
  p.line(g.at(-2.5f, 0.5f), g.at(-2.5f, 9), g.stroke(1.5f, 0x8C8C8C8C));
  const std::array outline{g.at(-0.5f, -10), g.at(4.5f, -10), g.at(4.5f, -5), g.at(9, -1),  g.at(9, 10),
                           g.at(7.5f, 12),   g.at(-3.5f, 12), g.at(-5, 10),   g.at(-5, -1), g.at(-0.5f, -5)};
  p.stroke_polygon(outline, g.stroke(1, 0xFF402008));
  p.fill_rect(g.rect(0, -13.5f, 4, -10), argb(0xFFC89860), 1);
}

void paint_symbol(paint::Painter& p, std::uint8_t index, const Grid& g) {
  switch (index) {
    case 0: paint_shield(p, g); break;
    case 1: paint_sword(p, g); break;
    case 2: paint_soul_orb(p, g); break;
    case 3: paint_sun_heart(p, g); break;
    default: paint_bottle(p, g);
  }
}

}  // namespace

float elapsed_fraction(const BuffEntry& entry, Instant now) {
  const float total = vocab::age_secs(entry.start, entry.until);
  const float left = vocab::age_secs(now, entry.until);
  // A zero length would divide by zero, so it counts as fully passed. With 15 of 60 seconds left
  // the result is 1 - 0.25 = 0.75.
  return total == 0 ? 1.0f : 1 - left / total;
}

Fan elapsed_fan(const BuffEntry& entry, const Rect& square, Instant now) {
  Fan fan;
  const float f = elapsed_fraction(entry, now);
  // Written as a negation so that NaN also gives the empty fan.
  if (!(f > 0)) return fan;
  // Rounding up keeps a slice at 7.5 degrees or less: f = 0.25 gives 12 slices, f = 0.01 gives
  // one.
  const auto n = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::ceil(f * FAN_STEPS)));
  const Point c = square.centre();
  // Half the diagonal, so the shade reaches the corners. It therefore overshoots the sides (21.2
  // against 15 in a square of 30), and paint_icons clips it.
  const float radius = std::hypot(square.width(), square.height()) / 2;
  const paint::Colour shade = argb(0x96000000);
  fan.vertices.push_back({c, shade});
  for (std::uint32_t j = 0; j <= n; ++j) {
    // Subtracting a quarter turn moves the start from the right to straight up. For f = 0.25 the
    // angle runs from -90 degrees to 0, the upper right quarter.
    const float theta = f * TWO_PI * static_cast<float>(j) / static_cast<float>(n) - HALF_PI;
    fan.vertices.push_back({{c.x + radius * std::cos(theta), c.y + radius * std::sin(theta)}, shade});
  }
  // Vertex 0 is the centre and rim point j sits at index j + 1, so slice j joins rim points j - 1
  // and j. Twelve slices use 14 vertices and 36 indices.
  for (std::uint32_t j = 1; j <= n; ++j) fan.indices.insert(fan.indices.end(), {0, j, j + 1});
  return fan;
}

std::uint64_t seconds_left(const BuffEntry& entry, Instant now) {
  const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(vocab::age(now, entry.until)).count();
  // Integer rounding up: 10.2 seconds become 11, exactly 10 stay 10, and a single nanosecond still
  // counts as 1.
  return static_cast<std::uint64_t>((left + 999'999'999) / 1'000'000'000);
}

void paint_icons(std::span<const BuffEntry> list, paint::Painter& painter, std::span<const Rect> squares,
                 Instant now) {
  for (std::size_t i = 0; i < std::min(list.size(), squares.size()); ++i) {
    const BuffEntry& entry = list[i];
    const Rect& r = squares[i];
    const Grid grid{r.centre(), r.width() / 30};
    // Larger indices share the last colour and the bottle, which keeps the lookup below inside the
    // array. The entry's kind is dereferenced here, so it must be set.
    const std::uint8_t index = std::min<std::uint8_t>(entry.kind->index, BACKGROUNDS.size() - 1);

    painter.fill_rect(r, argb(BACKGROUNDS[index]), CORNER);
    painter.fill_polygon(rounded_path({r.left, r.top, r.right, grid.centre.y}, CORNER, true), argb(0x12121212));
    paint_symbol(painter, index, grid);
    const Fan fan = elapsed_fan(entry, r, now);
    // Drawn after the symbol so that it darkens tile and symbol alike, and before the frame, which
    // stays unshaded.
    if (!fan.indices.empty()) {
      const paint::ClipScope clip(painter, r);
      painter.mesh(fan.vertices, fan.indices);
    }
    // Half a point inward puts the one-point line wholly inside the square; the radius shrinks by
    // the same half to keep the corners concentric with the tile's.
    painter.stroke_polygon(rounded_path(r.inset(0.5f), CORNER - 0.5f, false), {1.0f, argb(0xFF8A7A50)});
    const std::uint64_t left = seconds_left(entry, now);
    // The number turns red at 10 or less. As fractions are rounded up, that happens when exactly
    // ten seconds remain, not at 10.9.
    paint::paint_shadowed_text(painter, {grid.centre.x, r.bottom + 13 * grid.u}, std::to_string(left),
                               {11 * grid.u, paint::FontFamily::Monospace}, argb(left < 11 ? 0xFFFF5848 : 0xFFF0E6C8),
                               1);
  }
}

}  // namespace ovrid_gui::buffs

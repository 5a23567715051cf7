/*
 * Paints the select screen's scene and the character cards from flat rectangles, pictures and
 * text. No state is kept between frames: scattered details come from hashing an element's index
 * with mix, and motion comes from the time argument alone, so the same time and layout give the
 * same picture. paint_backdrop covers the whole screen, so it has to run before the pedestal, card
 * and vacant mark painters. Painting order is the only depth there is, within each function too.
 */
#include "select/painting.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "arts/look/picture.hpp"
#include "arts/entity_pictures.hpp"
#include "ovrid_client/region/saturating.hpp"
#include "paint/shadowed_text.hpp"
#include "select/classes/classes.hpp"
#include "terrain/backdrop_tiles.hpp"

namespace ovrid_gui::select {

using ovrid_client::region::saturating_cast;

namespace {

// Multipliers that spread small, consecutive indices over 32 bits before mix; the products may
// wrap, which is well defined for unsigned values.
constexpr std::uint32_t K1 = 73856093u;
constexpr std::uint32_t K2 = 19349663u;

// The ground's tiles: grass in the field, the safe zone's paving under the cards.
constexpr std::uint8_t GRASS = 0;
constexpr std::uint8_t PAVING = 1;

// The screen's colours are chosen as straight channels with an alpha.
paint::Colour rgba(int r, int g, int b, int a = 255) {
  // Clamping before the narrowing keeps a value out of range from wrapping: 300 becomes 255, not
  // 44.
  const auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  return paint::premultiply(byte(r), byte(g), byte(b), byte(a));
}

// Edges are rounded rather than widths, so two rectangles given the same edge meet without a gap
// or overlap.
void fill(paint::Painter& painter, float x0, float y0, float x1, float y1, paint::Colour colour) {
  painter.fill_rect({std::round(x0), std::round(y0), std::round(x1), std::round(y1)}, colour);
}

// Counts half seconds, 1.7 giving 3; the stars' twinkle and the chosen figure's hop both step on
// this count, so they change at the same moments.
std::uint32_t whole_half_seconds(double time) {
  return saturating_cast<std::uint32_t>(std::floor(time * 2.0));
}

// Draws a skyline of columns 8 wide. The two waves give a factor between 0.1 and 1.0, so a scale
// of 150 means heights of 15 to 150 before the jitter of 0, 4 or 8 is added. A larger divisor
// stretches the waves sideways, and another key gives another jitter pattern.
void paint_ridge(paint::Painter& painter, const Rect& s, float horizon, float scale, float divisor, float phase,
                 std::uint32_t key, paint::Colour colour) {
  for (std::uint32_t k = 0; s.left + 8.0f * static_cast<float>(k) < s.right; ++k) {
    const float u = static_cast<float>(k) / divisor;
    const float height = 0.55f + 0.3f * std::sin(u + phase) + 0.15f * std::cos(2.7f * u);
    const float jitter = 4.0f * static_cast<float>(mix((k * K1) ^ key) % 3);
    const float x = s.left + 8.0f * static_cast<float>(k);
    fill(painter, x, even(horizon - scale * height - jitter), x + 8, horizon, colour);
  }
}

void paint_stars(paint::Painter& painter, const Rect& s, float sky, double time) {
  const std::uint32_t f = whole_half_seconds(time);
  for (std::uint32_t i = 0; i < 110; ++i) {
    const std::uint32_t n = (i * K1) ^ 0x812c459u;
    // The position hash leaves the time out, so a star stays in place; the low bits give x and the
    // bits from 10 up give y.
    const std::uint32_t m = mix(n);
    const float x = even(s.left + static_cast<float>(m % 1000) / 1000.0f * s.width());
    const float y = even(s.top + static_cast<float>((m >> 10) % 1000) / 1000.0f * sky);
    const float size = m % 9 == 0 ? 4.0f : 2.0f;
    // Only this hash takes the half-second count, so about one star in five is dim and which ones
    // changes twice a second; the others keep their own alpha of 120 to 239.
    const bool dim = mix((i * K1) ^ (f * K2)) % 5 == 0;
    const int alpha = dim ? 70 : 120 + static_cast<int>(((n >> 20) & 255u) % 120);
    fill(painter, x, y, x + size, y + size, rgba(232, 236, 255, alpha));
  }
}

void paint_moon(paint::Painter& painter, const Rect& s) {
  const float cx = even(s.right - 0.3f * s.width());
  const float cy = even(s.top + 70);
  for (int j = -7; j <= 7; ++j) {
    for (int i = -7; i <= 7; ++i) {
      // Keeps the cells within a radius of 7, which makes a disc out of 4 by 4 squares.
      if (i * i + j * j > 49) continue;
      const bool crater = (j == -3 && (i == -3 || i == -2)) || (j == 4 && (i == 1 || i == 2)) || (i == 3 && j == 1);
      const float x = cx + 4.0f * static_cast<float>(i);
      const float y = cy + 4.0f * static_cast<float>(j);
      fill(painter, x, y, x + 4, y + 4, crater ? rgba(196, 190, 156) : rgba(236, 232, 204));
    }
  }
}

void paint_waterfall(paint::Painter& painter, const Rect& s, float horizon, double time) {
  const float mid = (s.left + s.right) / 2.0f;
  const float left = even(mid - 28);
  const float top = even(horizon - 180);
  const int rows = saturating_cast<std::int32_t>((horizon - top) / 4);
  // Advances 2.5 steps a second. Since it is subtracted below, a shade found at row r appears at
  // row r + 1 one step later, and the water seems to fall.
  const auto phase = saturating_cast<std::int32_t>(std::floor(2.5 * time));
  fill(painter, left - 16, top, left + 72, horizon, rgba(64, 192, 224, 24));
  constexpr std::array<std::array<int, 3>, 3> shades{{{76, 200, 224}, {144, 232, 244}, {224, 252, 255}}};
  for (std::uint32_t c = 0; c < 14; ++c) {
    const auto offset = static_cast<std::int64_t>(mix((c * K1) ^ 0x375c1ddu) % 5);
    for (int r = 0; r < rows; ++r) {
      // The remainder of a negative number is negative or zero in C++, so 5 is added and the
      // remainder taken again: offset 1, phase 4 and row 0 give -3, then 2. Values 2 to 4 share
      // the brightest shade.
      const auto q = static_cast<std::size_t>((((offset - phase + r) % 5) + 5) % 5);
      const auto& shade = shades[std::min<std::size_t>(q, 2)];
      const float x = left + 4.0f * static_cast<float>(c);
      const float y = top + 4.0f * static_cast<float>(r);
      fill(painter, x, y, x + 4, y + 4, rgba(shade[0], shade[1], shade[2]));
    }
  }
  fill(painter, left - 24, horizon - 12, left + 80, horizon, rgba(36, 128, 168));
  fill(painter, left - 4, horizon - 12, left + 60, horizon - 8, rgba(224, 252, 255));
}

void paint_platform(paint::Painter& painter, const Rect& s) {
  const CardRow row = card_row(s);
  const float x0 = even(row.row_left + 0.5f * row.place_width);
  const float x4 = even(row.row_left + 4.5f * row.place_width);
  const float start = x0 - 90;
  // The paving reaches 90 beyond the centres of the first and fifth places. With places 100 wide
  // that is about 580, and 580 / 16 rounds up to 37 columns.
  const int columns = std::max(1, saturating_cast<std::int32_t>(std::ceil((x4 + 90 - start) / 16.0f)));
  const auto tile = [&](int c, int y) {
    terrain::paint_backdrop_tile_dim(terrain::MapClass::Plain, c, y, true, PAVING, painter,
                                     {start + 16.0f * static_cast<float>(c), row.foot_y - 16 + 16.0f * static_cast<float>(y)});
  };
  if (columns == 1) {
    tile(0, 1);
    return;
  }
  for (int c = 0; c <= columns - 2; ++c) tile(c, 1);
  // The outer rows skip column 0, so the left end narrows to a single tile.
  for (int c = 1; c <= columns - 2; ++c) {
    tile(c, 0);
    tile(c, 2);
  }
  const int last = columns - 1;
  // The right end is either the middle tile alone or the upper and lower tiles without it. The
  // hash takes only the column index, so the shape stays the same until the width changes.
  if ((mix(static_cast<std::uint32_t>(last) * K1) & 1u) == 0) {
    tile(last, 1);
  } else {
    tile(last, 0);
    tile(last, 2);
  }
}

void paint_fireflies(paint::Painter& painter, const Rect& s, float horizon, double time) {
  const auto t = static_cast<float>(time);
  for (std::uint32_t i = 0; i < 14; ++i) {
    const std::uint32_t m = mix((i * K1) ^ 0x1a86ce49u);
    const auto phase = static_cast<float>(m >> 8);
    const float brightness = (std::sin(1.5f * t + phase) + 1.0f) / 2.0f;
    // Below this a firefly is not drawn at all, so the weakest visible alpha is 230 * 0.3 = 69.
    if (brightness < 0.3f) continue;
    // The angular speed differs by firefly, from 0.3 to 0.78 radians a second; y below runs at 1.3
    // times that, so the path is not a plain ellipse.
    const float a = (static_cast<float>(m % 7) * 0.08f + 0.3f) * t;
    const float home_x = s.left + static_cast<float>(m % 997) / 997.0f * s.width();
    const float home_y = horizon + static_cast<float>((m >> 12) % 100) / 100.0f * (s.bottom - horizon - 60);
    const float x = even(home_x + 24 * std::sin(a + phase));
    const float y = even(home_y + 12 * std::cos(1.3f * a + phase));
    fill(painter, x, y, x + 2, y + 2, rgba(216, 248, 112, saturating_cast<std::int32_t>(230 * brightness)));
  }
}

}  // namespace

void paint_centred_text(paint::Painter& painter, float x, float y, std::string_view text, float size,
                        paint::Colour colour) {
  painter.text({x, y}, paint::CENTRE_BOTTOM, text, paint::Font{size}, colour);
}

// Paints from back to front: sky, stars, moon, the taller ridge and then the lower one, towers,
// waterfall, ground, paving, fireflies. Moving a call changes what hides what.
void paint_backdrop(paint::Painter& painter, const Rect& s, double time) {
  const float horizon = even(s.top + 0.52f * s.height());
  const float sky = horizon - s.top;
  constexpr std::array<std::array<int, 3>, 6> bands{
      {{8, 10, 26}, {10, 14, 34}, {14, 20, 42}, {18, 26, 48}, {22, 34, 52}, {26, 42, 54}}};
  for (std::size_t k = 0; k < bands.size(); ++k) {
    const float y0 = even(s.top + static_cast<float>(k) * sky / 6);
    // Both neighbours compute a shared edge by the same expression, so the bands meet exactly; the
    // last one ends at the horizon itself, where the ground begins.
    const float y1 = k + 1 == bands.size() ? horizon : even(s.top + static_cast<float>(k + 1) * sky / 6);
    fill(painter, s.left, y0, s.right, y1, rgba(bands[k][0], bands[k][1], bands[k][2]));
  }
  paint_stars(painter, s, sky, time);
  paint_moon(painter, s);
  paint_ridge(painter, s, horizon, 150, 9, 1, 0x127409fu, rgba(18, 32, 38));
  paint_ridge(painter, s, horizon, 90, 5, 2, 0x24e813eu, rgba(22, 44, 34));
  paint_tower(painter, s.left + 0.09f * s.width(), horizon, 210);
  paint_tower(painter, s.right - 0.11f * s.width(), horizon, 250);
  paint_waterfall(painter, s, horizon, time);
  const int columns = saturating_cast<std::int32_t>(std::ceil(s.width() / 16));
  const int rows = saturating_cast<std::int32_t>(std::ceil((s.bottom - horizon) / 16));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      terrain::paint_backdrop_tile(terrain::MapClass::Plain, c, r, true, GRASS, painter,
                                   {s.left + 16.0f * static_cast<float>(c), horizon + 16.0f * static_cast<float>(r)});
    }
  }
  // Grass blades 4, 6 or 8 high stand on the horizon and cover the feet of the ridges, towers and
  // waterfall painted earlier.
  for (std::uint32_t k = 0; s.left + 4.0f * static_cast<float>(k) < s.right; ++k) {
    const float x = s.left + 4.0f * static_cast<float>(k);
    const float top = horizon - 4 - 2.0f * static_cast<float>(mix((k * K1) ^ 0xcafc6d5u) % 3);
    fill(painter, x, top, x + 4, horizon, rgba(20, 44, 24));
  }
  paint_platform(painter, s);
  paint_fireflies(painter, s, horizon, time);
  fill(painter, s.left, s.bottom - 34, s.right, s.bottom, rgba(0, 0, 0, 170));
}

void paint_tower(paint::Painter& painter, float centre_x, float horizon_y, float height) {
  const float left = even(centre_x - 32);
  const float top = even(horizon_y - height);
  fill(painter, left, top, left + 64, horizon_y, rgba(48, 54, 42));
  fill(painter, left, top, left + 4, horizon_y, rgba(74, 82, 60));
  for (float y = top + 12; y < horizon_y; y += 12) fill(painter, left, y, left + 64, y + 2, rgba(34, 38, 30));
  // Seeding by height lets the two towers differ in their battlement gaps while each keeps its own
  // from frame to frame.
  const auto seed = saturating_cast<std::uint32_t>(height) * K2;
  for (std::uint32_t j = 0; j < 8; ++j) {
    if (mix(seed ^ (j * K1)) % 3 == 0) continue;
    const float x = left + 8.0f * static_cast<float>(j);
    fill(painter, x, top - 8, x + 8, top, j == 0 ? rgba(74, 82, 60) : rgba(48, 54, 42));
  }
  const float mid = left + 32;
  fill(painter, mid - 2, top + 16, mid + 2, top + 32, rgba(12, 16, 10));
  const float window_y = even(top + height / 2);
  fill(painter, mid - 4, window_y, mid + 4, window_y + 12, rgba(224, 144, 48));
}

void paint_pedestal(paint::Painter& painter, const CardPlace& place, bool chosen, bool hovered) {
  const float x = place.foot_x;
  const float v = place.foot_y;
  fill(painter, x - 46, v - 6, x + 46, v + 6, rgba(20, 18, 16));
  fill(painter, x - 44, v - 4, x + 44, v + 4, rgba(56, 52, 46));
  fill(painter, x - 40, v - 4, x + 40, v + 4, rgba(74, 68, 60));
  if (chosen) {
    fill(painter, x - 44, v - 8, x + 44, v - 4, rgba(240, 200, 80, 30));
    fill(painter, x - 44, v - 6, x + 44, v - 4, rgba(240, 200, 80, 34));
  }
  const paint::Colour edge = chosen ? rgba(240, 192, 64) : hovered ? rgba(154, 146, 130) : rgba(106, 100, 88);
  fill(painter, x - 44, v - 4, x + 44, v - 2, edge);
}

void paint_card(paint::Painter& painter, const CardPlace& place, const CharacterEntry& entry, bool chosen, bool hovered,
                double time) {
  const float x = place.foot_x;
  const float v = place.foot_y;
  const auto t = static_cast<float>(time);
  fill(painter, x - 20, v - 4, x + 20, v, rgba(0, 0, 0, 110));
  // The chosen figure jumps 8 up in each odd half second. The shadow above uses place.foot_y, so
  // it stays on the ground.
  const float hop = chosen && whole_half_seconds(time) % 2 == 1 ? -8.0f : 0.0f;
  const paint::Point figure_at{place.figure.left, place.figure.top + hop};
  const std::size_t index = arts::class_index(entry.class_byte);
  const arts::PictureRows figure = arts::CLASS_FIGURES[index];
  const arts::Palette& palette = arts::CLASS_PALETTES[index];
  // Paints the figure in a single colour four times, shifted left, right, up and down. With the
  // real figure painted over it afterwards, mainly a rim remains visible.
  const auto silhouette = [&](float offset, paint::Colour colour) {
    arts::Palette flat;
    flat.colours.fill(colour);
    for (const auto [dx, dy] : std::array<std::array<float, 2>, 4>{{{-offset, 0}, {offset, 0}, {0, -offset}, {0, offset}}}) {
      arts::paint_picture_whole(painter, {figure_at.x + dx, figure_at.y + dy}, figure, flat, 8, false);
    }
  };
  if (chosen) {
    silhouette(16, rgba(240, 192, 64, 40));
    // Swings between 140 and 255, once in about 2.1 seconds.
    const double pulse = 140.0 + 115.0 * (std::sin(3.0 * time) + 1.0) / 2.0;
    silhouette(8, rgba(255, 224, 112, saturating_cast<std::uint8_t>(pulse)));
    for (std::uint32_t i = 0; i < 6; ++i) {
      const std::uint32_t h = mix((i * K1) ^ 0x23c0d341u);
      // The hash sets a starting point and the time adds 0.6 a second; the fraction kept below
      // carries each spark up 96 in about 1.7 seconds while it fades, then starts it again at the
      // foot.
      const float phase = static_cast<float>(h % 100) / 100.0f + 0.6f * t;
      const float f = phase - std::floor(phase);
      const float size = i == 0 || i == 3 ? 4.0f : 2.0f;
      const float sx = even(x - 35 + static_cast<float>((h / 256) % 70));
      const float sy = even(v - 96 * f);
      fill(painter, sx, sy, sx + size, sy + size, rgba(255, 240, 160, saturating_cast<std::int32_t>((1 - f) * 230)));
    }
    arts::paint_picture_whole(painter, figure_at, figure, palette, 8, false);
  } else {
    arts::paint_picture_whole(painter, figure_at, figure, palette.faded(0.7f), 8, false);
  }
  const Rect& plate = place.plate;
  const paint::Colour border = chosen ? rgba(240, 192, 64) : hovered ? rgba(208, 208, 216) : rgba(128, 128, 136);
  // The whole plate is filled with the border colour and then covered by smaller rectangles,
  // leaving a frame 2 wide.
  fill(painter, plate.left, plate.top, plate.right, plate.bottom, border);
  fill(painter, plate.left + 2, plate.top + 2, plate.right - 2, plate.bottom - 2, rgba(10, 12, 22));
  fill(painter, plate.left + 4, plate.top + 4, plate.right - 4, plate.bottom - 4, rgba(22, 26, 44, 230));
  const float centre = (plate.left + plate.right) / 2;
  paint::paint_shadowed_text(painter, {centre, plate.top + 24}, entry.name, paint::Font{16}, rgba(248, 216, 72), 1.0f);
  const std::string class_line = std::string(class_name(entry.class_byte)) + "  Lv " + std::to_string(entry.level);
  paint::paint_shadowed_text(painter, {centre, plate.bottom - 6}, class_line, paint::Font{13}, rgba(240, 228, 176),
                             1.0f);
}

void paint_vacant_mark(paint::Painter& painter, const CardPlace& place) {
  const float cx = (place.figure.left + place.figure.right) / 2;
  const float cy = (place.figure.top + place.figure.bottom) / 2;
  const paint::Colour colour = rgba(240, 228, 176, 120);
  // Two crossed bars, each 24 by 4, make a plus sign in the middle of the figure's area.
  fill(painter, cx - 12, cy - 2, cx + 12, cy + 2, colour);
  fill(painter, cx - 2, cy - 12, cx + 2, cy + 12, colour);
  paint_centred_text(painter, (place.plate.left + place.plate.right) / 2, place.plate.bottom, "创建角色", 14,
                     rgba(240, 228, 176, 204));
}

}  // namespace ovrid_gui::select

/*
 * Builds one frame of an attack from a still picture, the attack's description and a progress
 * value. The picture is split into the moving part and the body around it; the body is emitted
 * first, then the part is lifted, drawn back or turned about the grip. Timing comes from piecewise
 * curves over the progress, which start at rest and run back towards it. Nothing is kept between
 * calls, so the same arguments give the same frame.
 */
#include "mobs/blows/blow_frames.hpp"

#include <algorithm>
#include <cmath>

namespace ovrid_gui::mobs::blows::frame {
namespace {

using arts::AttackKind;
using arts::PictureRows;

constexpr char CLEAR = '.';

// The part's cells with their letters, in rectangle order, and a lookup over the picture.
class PartMap {
 public:
  // Rectangle edges are inclusive and are clipped to the picture, row by row, since rows may
  // differ in length. The grid is as wide as the longest row.
  PartMap(PictureRows rows, const arts::LookAttack& attack) : rows_(rows) {
    width_ = 0;
    for (std::string_view row : rows) width_ = std::max(width_, row.size());
    letters_.assign(width_ * rows.size(), 0);
    for (const arts::CellRect& rect : attack.part) {
      for (std::uint32_t y = rect.top; y <= rect.bottom && y < rows.size(); ++y) {
        for (std::uint32_t x = rect.left; x <= rect.right && x < rows[y].size(); ++x) {
          const char letter = rows[y][x];
          // A cell covered by two rectangles is taken once, so the part has no duplicate cells.
          if (letter == CLEAR || letters_[y * width_ + x] != 0) continue;
          letters_[y * width_ + x] = letter;
          cells_.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), letter});
        }
      }
    }
  }

  [[nodiscard]] const std::vector<LetteredCell>& cells() const { return cells_; }
  [[nodiscard]] bool empty() const { return cells_.empty(); }
  // Returns 0 outside the grid as well as for cells not in the part, so callers may probe any
  // position.
  [[nodiscard]] char at(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || static_cast<std::size_t>(y) >= rows_.size() || static_cast<std::size_t>(x) >= width_) return 0;
    return letters_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
  }
  // Inside the picture, coloured and not part of the part.
  [[nodiscard]] bool body(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || static_cast<std::size_t>(y) >= rows_.size()) return false;
    const std::string_view row = rows_[static_cast<std::size_t>(y)];
    return static_cast<std::size_t>(x) < row.size() && row[static_cast<std::size_t>(x)] != CLEAR && at(x, y) == 0;
  }

 private:
  PictureRows rows_;
  std::size_t width_ = 0;
  std::vector<char> letters_;
  std::vector<LetteredCell> cells_;
};

// Eases up to 1 over the first fifth, holds until 0.75, then falls evenly to 0. At p = 0.1 the
// height is already 0.75.
float hop(float p) {
  if (p < 0.2f) return 1.0f - (1.0f - p / 0.2f) * (1.0f - p / 0.2f);
  if (p < 0.75f) return 1.0f;
  return 1.0f - (p - 0.75f) * 4.0f;
}

// Shaped like the hop, but slower to reach 1 and sooner to leave it: it starts back at 0.55.
float lunge(float p) {
  if (p < 0.3f) return 1.0f - (1.0f - p / 0.3f) * (1.0f - p / 0.3f);
  if (p < 0.55f) return 1.0f;
  return 1.0f - (p - 0.55f) / 0.45f;
}

// Angles in radians; with rows growing downwards, a positive one turns clockwise on screen. The
// end must equal wind_up plus sweep, or the part would jump when the sweep stops at p = 0.55.
struct Swing {
  float wind_up, sweep, end;
};
constexpr Swing OVER_SWING{-0.35f, 2.2349558f, 1.8849558f};
constexpr Swing UP_SWING{0.35f, -2.0778761f, -1.7278761f};

// Eases back to the wind-up by 0.25, sweeps with growing speed until 0.55, rests at the end until
// 0.75 and returns evenly. For the over swing, p = 0.4 is half the sweep's time but a quarter of
// its angle: about 0.21.
float swing_angle(const Swing& swing, float p) {
  if (p < 0.25f) return (1.0f - (1.0f - 4.0f * p) * (1.0f - 4.0f * p)) * swing.wind_up;
  if (p < 0.55f) return ((p - 0.25f) / 0.3f) * ((p - 0.25f) / 0.3f) * swing.sweep + swing.wind_up;
  if (p < 0.75f) return swing.end;
  return swing.end * (1.0f - (p - 0.75f) * 4.0f);
}

std::int32_t round_cells(float v) { return static_cast<std::int32_t>(std::round(v)); }
// Rounds down rather than towards zero, so -0.3 falls in cell -1 and not in cell 0.
std::int32_t floor_cell(float v) { return static_cast<std::int32_t>(std::floor(v)); }

// A straight colour at `alpha` as the toolkit premultiplies it; 255 keeps it opaque.
paint::Colour at_alpha(std::uint32_t word, std::uint8_t alpha) {
  if (alpha == 255) return paint::argb(word);
  if (alpha == 0) return {0, 0, 0, 0};
  return paint::premultiply(static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                            static_cast<std::uint8_t>(word), alpha);
}

// The clamp comes before the cast because converting an out-of-range float to a byte is undefined.
std::uint8_t alpha_of(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f)); }

void under_fill(const PartMap& part, const arts::LookAttack& attack, BlowFrame& frame) {
  if (!attack.under) return;
  for (const LetteredCell& cell : part.cells()) {
    // Only gaps with body on both sides are filled; at the outline the lifted part leaves empty
    // space.
    if (part.body(cell.x - 1, cell.y) && part.body(cell.x + 1, cell.y)) {
      frame.lettered.push_back({cell.x, cell.y, *attack.under});
    }
  }
}

void lunge_streaks(PictureRows rows, std::int32_t dx, float p, BlowFrame& frame) {
  if (p < 0.25f || p >= 0.75f || rows.empty()) return;
  const float q = (p - 0.25f) * 4.0f;
  // The streaks grow to three cells by p = 0.5 and keep that length while their alpha fades
  // towards 0 at 0.75.
  const auto n = static_cast<std::int32_t>(std::ceil(std::min(q, 1.0f) * 3.0f));
  const paint::Colour colour = at_alpha(0xFFF8F4EC, alpha_of(std::min(2.0f - q, 1.0f) * 255.0f));
  const std::int32_t x0 = dx + static_cast<std::int32_t>(rows.front().size());
  // Two fifths of the way down: ten rows give r = 4, so the diagonals start at rows 1, 3 and 5.
  const auto r = static_cast<std::int32_t>(2.0f * static_cast<float>(rows.size()) / 5.0f);
  for (const std::int32_t start : {r - 3, r - 1, r + 1}) {
    for (std::int32_t i = 0; i < n; ++i) frame.coloured.push_back({x0 + i, start + i, colour});
  }
}

std::vector<CellAt> positions(const PartMap& part) {
  std::vector<CellAt> cells;
  cells.reserve(part.cells().size());
  for (const LetteredCell& cell : part.cells()) cells.push_back({cell.x, cell.y});
  return cells;
}

bool holds(const std::vector<LetteredCell>& cells, std::int32_t x, std::int32_t y) {
  return std::ranges::any_of(cells, [&](const LetteredCell& c) { return c.x == x && c.y == y; });
}

// Emits the fill before the turned part, so that the part covers it where they overlap. The trail
// goes to the coloured cells, which are painted after both.
void swing(const PartMap& part, const arts::LookAttack& attack, float p, BlowFrame& frame) {
  const Swing& curve = attack.kind == AttackKind::Over ? OVER_SWING : UP_SWING;
  const float a = swing_angle(curve, p);
  under_fill(part, attack, frame);

  const Offset grip{attack.grip.x, attack.grip.y};
  const std::vector<CellAt> cells = positions(part);
  // The extra cell is a margin, so that target cells at the rim of the turned part are searched
  // too.
  const float reach = 1.0f + cell_reach(cells, grip, 0.0f);
  const float cos_a = std::cos(a);
  const float sin_a = std::sin(a);
  std::vector<LetteredCell> rotated;
  for (std::int32_t ty = floor_cell(grip.y - reach); ty <= static_cast<std::int32_t>(std::ceil(grip.y + reach)); ++ty) {
    for (std::int32_t tx = floor_cell(grip.x - reach); tx <= static_cast<std::int32_t>(std::ceil(grip.x + reach));
         ++tx) {
      const float ox = static_cast<float>(tx) + 0.5f - grip.x;
      const float oy = static_cast<float>(ty) + 0.5f - grip.y;
      // Turns each target cell back by the angle and looks up which part cell lies there. Turning
      // the part's cells forward instead could leave holes and put two of them in one place.
      const char letter = part.at(floor_cell(cos_a * ox + sin_a * oy + grip.x), floor_cell(cos_a * oy - sin_a * ox + grip.y));
      if (letter != 0) rotated.push_back({tx, ty, letter});
    }
  }

  if (p >= 0.25f && p < 0.75f && !part.empty()) {
    const Offset tip = farthest_cell(cells, grip, {});
    // The angle swept since the wind-up; its sign makes the trail lie behind the tip for both
    // swing directions.
    const float behind = a - curve.wind_up;
    const float tip_length = std::hypot(tip.x, tip.y);
    if (behind != 0.0f) {
      // One step moves the tip by about one cell along its arc. The trail is limited to 1.2
      // radians: a tip 8 cells out has steps of 0.125 and leaves at most 9 of them.
      const float step = std::copysign(1.0f, behind) / std::max(tip_length, 1.0f);
      const auto n = static_cast<std::int32_t>(std::floor(std::min(std::abs(behind), 1.2f) / std::abs(step)));
      const float fade = p < 0.55f ? 1.0f : 1.0f - (p - 0.55f) / 0.2f;
      std::vector<LetteredCell> trail;
      for (std::int32_t i = 1; i <= n; ++i) {
        const float b = a - step * static_cast<float>(i);
        const std::int32_t x = floor_cell(tip.x * std::cos(b) - tip.y * std::sin(b) + grip.x);
        const std::int32_t y = floor_cell(tip.y * std::cos(b) + tip.x * std::sin(b) + grip.y);
        // Trail cells are painted over the lettered ones, so those under the turned part are left
        // out; a repeated cell would be painted twice.
        if (holds(rotated, x, y) || holds(trail, x, y)) continue;
        trail.push_back({x, y, 0});
        // Falls to 0 at the last step, so the oldest trail cell is never drawn.
        const float share = 1.0f - static_cast<float>(i) / static_cast<float>(n);
        const std::uint8_t alpha = alpha_of(share * 220.0f * fade);
        if (alpha != 0) frame.coloured.push_back({x, y, at_alpha(0xFFE8F4FF, alpha)});
      }
    }
  }
  frame.lettered.insert(frame.lettered.end(), rotated.begin(), rotated.end());
}

}  // namespace

// Measures to cell centres, hence the added half. With no cells the result is the start offset
// unchanged.
Offset farthest_cell(const std::vector<CellAt>& cells, Offset point, Offset start) {
  Offset farthest = start;
  float longest = std::hypot(start.x, start.y);
  for (const CellAt& cell : cells) {
    const Offset offset{static_cast<float>(cell.x) + 0.5f - point.x, static_cast<float>(cell.y) + 0.5f - point.y};
    const float length = std::hypot(offset.x, offset.y);
    if (length >= longest) {
      farthest = offset;
      longest = length;
    }
  }
  return farthest;
}

float cell_reach(const std::vector<CellAt>& cells, Offset point, float start) {
  float reach = start;
  for (const CellAt& cell : cells) {
    const float d =
        std::hypot(static_cast<float>(cell.x) + 0.5f - point.x, static_cast<float>(cell.y) + 0.5f - point.y);
    if (d > reach) reach = d;  // a distance that is not a number is passed over
  }
  return reach;
}

// Body cells are emitted with the lunge's shift and part cells are left out of them, since each
// branch below places the part itself. A skill pose skips the swing, recoil and streaks and only
// raises the part.
BlowFrame blow_frames(PictureRows rows, const arts::LookAttack& attack, float p, bool skill) {
  BlowFrame frame;
  const PartMap part(rows, attack);
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  if (attack.kind == AttackKind::Lunge) {
    if (skill) {
      // Rows grow downwards, so the minus sign lifts the body, by one row at most.
      dy = -round_cells(hop(p));
    } else {
      dx = round_cells(3.0f * lunge(p));
    }
  }

  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const char letter = rows[y][x];
      const auto cx = static_cast<std::int32_t>(x);
      const auto cy = static_cast<std::int32_t>(y);
      if (letter == CLEAR || part.at(cx, cy) != 0) continue;
      frame.lettered.push_back({cx + dx, cy + dy, letter});
    }
  }

  if (skill) {
    // The part rises up to two rows and sinks back with the hop curve.
    const std::int32_t lift = round_cells(2.0f * hop(p));
    if (attack.kind == AttackKind::Over || attack.kind == AttackKind::Up) under_fill(part, attack, frame);
    for (const LetteredCell& cell : part.cells()) frame.lettered.push_back({cell.x, cell.y - lift, cell.letter});
    return frame;
  }
  switch (attack.kind) {
    case AttackKind::Shoot: {
      // Draws the part back one column, away from the side the lunge moves towards, early in the
      // pose.
      const std::int32_t recoil = p >= 0.05f && p < 0.4f ? -1 : 0;
      for (const LetteredCell& cell : part.cells()) frame.lettered.push_back({cell.x + recoil, cell.y, cell.letter});
      break;
    }
    case AttackKind::Lunge:
      lunge_streaks(rows, dx, p, frame);
      break;
    case AttackKind::Over:
    case AttackKind::Up:
      swing(part, attack, p, frame);
      break;
  }
  return frame;
}

}  // namespace ovrid_gui::mobs::blows::frame

/*
 * Draws a carried weapon as small coloured squares around the hand. paint_blow lets bow or
 * swung_weapon plot turned cells into a WeaponCells, and raised_hand then adds the lifted hand and
 * arm. The first plot of a cell keeps it, so the order of plotting decides which colour shows.
 * Painting comes last: dark squares on free neighbours of the outlined cells, then the collected
 * cells.
 */
#include "mobs/blows/paint_blow.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "casts/point_steps.hpp"
#include "paint/snapped.hpp"

namespace ovrid_gui::mobs::blows {
namespace {

using paint::Colour;
using paint::argb;

struct GridCell {
  int x = 0, y = 0;
  friend constexpr bool operator==(const GridCell&, const GridCell&) = default;
};

struct WeaponPoint {
  float x, y;
  std::uint32_t colour;
};

struct Weapon {
  float trail_radius;
  float rest;
  std::span<const WeaponPoint> points;
};

constexpr std::uint32_t GOLD = 0xFFE8B838;
// Two points can round to one cell once turned, and then the earlier entry wins. (0, 0) is left
// out because plot refuses the hand's cell.
constexpr std::array<WeaponPoint, 10> SWORD_POINTS{{
    {-1, 0, GOLD}, {1, -1, GOLD}, {1, 0, GOLD}, {1, 1, GOLD},
    {2, 0, 0xFFD8E0EC}, {3, 0, 0xFFD8E0EC}, {4, 0, 0xFFD8E0EC}, {5, 0, 0xFFD8E0EC}, {6, 0, 0xFFD8E0EC},
    {7, 0, 0xFFFFFFFF},
}};
constexpr std::array<WeaponPoint, 12> STAFF_POINTS{{
    {-2, 0, 0xFF9C6430}, {-1, 0, 0xFF9C6430}, {1, 0, 0xFF9C6430}, {2, 0, 0xFF9C6430}, {3, 0, 0xFF9C6430},
    {6, 0, 0xFFC8E8FF}, {5, 0, 0xFF5890F8},
    {4, 0, GOLD}, {5, -1, GOLD}, {5, 1, GOLD}, {6, -1, GOLD}, {6, 1, GOLD},
}};
// Rest angles are radians with y down, so negative points up: about -60 degrees for the sword,
// -75.6 for the staff. Each trail radius equals the x of the weapon's farthest point.
constexpr Weapon SWORD{7.0f, -1.0471976f, SWORD_POINTS};
constexpr Weapon STAFF{6.0f, -1.3194689f, STAFF_POINTS};

// WIND_UP + SWEEP must equal HELD, or the weapon jumps when the sweep ends: -153 + 189 = 36
// degrees.
constexpr float WIND_UP = -2.670354f;
constexpr float SWEEP = 3.2986724f;
constexpr float HELD = 0.62831855f;
constexpr Colour OUTLINE = argb(0xFF1C1410);

constexpr std::uint8_t KIND_UP = 1;
constexpr std::uint8_t KIND_SHOOT = 2;

int round_cell(float v) { return static_cast<int>(std::round(v)); }

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); }

// Flags over the weapon's grid: every cell a weapon, its trail, the hand and their outline can reach.
class GridFlags {
 public:
  [[nodiscard]] bool get(GridCell cell) const {
    const auto at = index(cell);
    return at < flags_.size() && flags_[at];
  }
  void set(GridCell cell) {
    if (const auto at = index(cell); at < flags_.size()) flags_[at] = true;
  }

 private:
  static constexpr int SIDE = 32;
  static constexpr int MIDDLE = SIDE / 2;
  // Coordinates run from -16 to 15, and (0, 0) maps to 16 * 32 + 16 = 528. Anything outside gets
  // 1024, one past the end, which get reads as unset and set ignores.
  [[nodiscard]] static std::size_t index(GridCell cell) {
    if (cell.x < -MIDDLE || cell.x >= MIDDLE || cell.y < -MIDDLE || cell.y >= MIDDLE) return SIDE * SIDE;
    return static_cast<std::size_t>((cell.y + MIDDLE) * SIDE + cell.x + MIDDLE);
  }
  std::array<bool, SIDE * SIDE> flags_{};
};

// The weapon's cells in drawing order, what is taken and what gets an outline.
class WeaponCells {
 public:
  void plot(GridCell cell, Colour colour, bool outlined) {
    if (cell == GridCell{} || taken(cell)) return;
    add(cell, colour, outlined);
  }
  // Skips the checks of plot, because the raised hand has to go on (0, 0).
  void add(GridCell cell, Colour colour, bool outlined) {
    taken_.set(cell);
    cells_.push_back({cell, colour});
    if (outlined) outlined_.push_back(cell);
  }
  void reserve(GridCell cell) { taken_.set(cell); }
  [[nodiscard]] bool taken(GridCell cell) const { return taken_.get(cell); }

  struct Coloured {
    GridCell cell;
    Colour colour;
  };
  [[nodiscard]] const std::vector<Coloured>& cells() const { return cells_; }
  [[nodiscard]] const std::vector<GridCell>& outlined() const { return outlined_; }

 private:
  GridFlags taken_;
  std::vector<Coloured> cells_;
  std::vector<GridCell> outlined_;
};

bool swinging(const std::optional<casts::BlowState>& blow) { return blow && !blow->pose; }

// Eases from rest back to WIND_UP until progress 0.25, sweeps to HELD until 0.55, holds until
// 0.75, then returns evenly to rest. For the sword, progress 0.125 gives e = 0.75 and about
// -2.265; progress 0.4 gives q = 0.5 and about -0.196.
float swing_angle(const Weapon& weapon, const std::optional<casts::BlowState>& blow) {
  if (!swinging(blow)) return weapon.rest;
  const float p = blow->progress;
  if (p < 0.25f) {
    const float e = std::clamp(1.0f - (1.0f - 4.0f * p) * (1.0f - 4.0f * p), 0.0f, 1.0f);
    return weapon.rest + e * (WIND_UP - weapon.rest);
  }
  if (p < 0.55f) {
    const float q = 1.0f - (p - 0.25f) / 0.3f;
    return std::clamp(1.0f - q * q, 0.0f, 1.0f) * SWEEP + WIND_UP;
  }
  if (p < 0.75f) return HELD;
  const float e = std::clamp((p - 0.75f) * 4.0f, 0.0f, 1.0f);
  return e * (weapon.rest - HELD) + HELD;
}

void swung_weapon(const Weapon& weapon, const std::optional<casts::BlowState>& blow, WeaponCells& cells) {
  const float d = swing_angle(weapon, blow);
  const float cos_d = std::cos(d);
  const float sin_d = std::sin(d);
  // The weapon goes in before its trail, so the trail fills only cells the weapon left free.
  for (const WeaponPoint& point : weapon.points) {
    const Colour colour = argb(point.colour);
    if (colour.a == 0) continue;
    cells.plot({round_cell(point.x * cos_d - point.y * sin_d), round_cell(point.y * cos_d + point.x * sin_d)}, colour,
               true);
  }
  if (!swinging(blow) || blow->progress < 0.25f || blow->progress >= 0.75f) return;
  const float p = blow->progress;
  const float r = weapon.trail_radius;
  const float swept = d - WIND_UP;
  // Steps of at most half a cell along the arc keep the trail unbroken; a full sword sweep takes
  // ceil(7 * 3.2987 * 2) = 47. The minimum of 1 keeps the division by n valid when swept is 0.
  const int n = std::max(static_cast<int>(std::ceil(r * swept * 2.0f)), 1);
  const float late = p < 0.55f ? 1.0f : 1.0f - (p - 0.55f) / 0.2f;
  for (int i = 0; i < n; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(n);
    const float b = swept * share + WIND_UP;
    // Strength grows from 0.2 at the wind-up end toward 1 near the weapon, times the fade of the
    // hold, which is 0.5 at progress 0.65.
    const float k = (1.0f - (1.0f - share) * 0.8f) * late;
    const Colour outer{channel(232 * k), channel(244 * k), channel(255 * k), channel(255 * k)};
    if (outer.a != 0) cells.plot({round_cell(r * std::cos(b)), round_cell(r * std::sin(b))}, outer, false);
    const std::uint8_t inner_alpha = channel(outer.a * 0.5f);
    // Outer blue and alpha are both channel(255 * k), so one halved value serves for both.
    const Colour inner{channel(outer.r * 0.5f), channel(outer.g * 0.5f), inner_alpha, inner_alpha};
    if (inner.a != 0) {
      cells.plot({round_cell((r - 1) * std::cos(b)), round_cell((r - 1) * std::sin(b))}, inner, false);
    }
  }
}

void bow(const std::optional<casts::BlowState>& blow, float s, WeaponCells& cells) {
  float g = 0.0f;
  if (blow) {
    float aim = 0.0f;
    if (blow->aim) {
      // The grid is mirrored when painted, so the aim's x is mirrored here first: aim (-3, 3) with
      // s = -1 gives 45 degrees. The clamp stops the bow from turning past straight up or down.
      aim = std::clamp(std::atan2(blow->aim->y, blow->aim->x * s), -std::numbers::pi_v<float> / 2,
                       std::numbers::pi_v<float> / 2);
    }
    // Holds the full aim until progress 0.75, then levels out; at 0.875 half the angle is left.
    g = std::min((1.0f - blow->progress) * 4.0f, 1.0f) * aim;
  }
  const float cos_g = std::cos(g);
  const float sin_g = std::sin(g);
  const auto turned = [&](paint::Point v) {
    return GridCell{round_cell(v.x * cos_g - v.y * sin_g), round_cell(v.y * cos_g + v.x * sin_g)};
  };
  const Colour white = argb(0xFFFFFFFF);
  cells.plot(turned({1, -5}), white, true);
  cells.plot(turned({1, 3}), white, true);

  std::vector<paint::Point> limb;
  casts::arc_points({-0.16666651f, -1.0f}, 4.1666665f, 1.2870022f, 22, 0, 22, limb);
  // Limb points within one cell of y = -1, halfway between the tips, claim their cells in gold
  // before the second pass colours the rest.
  for (const paint::Point& point : limb) {
    if (std::abs(point.y + 1.0f) <= 1.0f) cells.plot(turned(point), argb(GOLD), true);
  }
  for (const paint::Point& point : limb) cells.plot(turned(point), argb(0xFFC88C48), true);

  // The string starts 3 cells back and is straight again at progress 0.2667; at 0.1333 the pull is
  // 1.5.
  const float pull = blow ? 3.0f * std::max(1.0f - blow->progress / 0.26666668f, 0.0f) : 0.0f;
  const paint::Point nock{1.0f - pull, -1.0f};
  for (const paint::Point end : {paint::Point{1, -5}, paint::Point{1, 3}}) {
    const float length = std::hypot(nock.x - end.x, nock.y - end.y);
    const int steps = static_cast<int>(std::ceil(2.0f * length));
    for (int k = 0; k <= steps; ++k) {
      const float t = steps == 0 ? 0.0f : static_cast<float>(k) / static_cast<float>(steps);
      cells.plot(turned({end.x + (nock.x - end.x) * t, end.y + (nock.y - end.y) * t}), argb(0xFFE8E4D0), false);
    }
  }
}

// With raise 4 the hand goes on (0, 0), the arm on (0, 1) and (0, 2), and (0, 3) is reserved so
// that no outline closes the arm's lower end. The arm uses plot, so weapon cells already there
// stay.
void raised_hand(int raise, const arts::Palette& palette, WeaponCells& cells) {
  if (raise <= 0) return;
  cells.add({0, 0}, palette.colours[4], true);
  const Colour arm = palette.colours[1];
  if (arm.a != 0 && raise - 1 > 1) {
    for (int i = 1; i <= raise - 2; ++i) cells.plot({0, i}, arm, true);
  }
  cells.reserve({0, raise - 1});
}

void square(paint::Painter& painter, paint::Point origin, float s, GridCell cell, Colour colour) {
  const float x = origin.x + 2.0f * s * static_cast<float>(cell.x);
  const float y = origin.y + 2.0f * static_cast<float>(cell.y);
  paint::fill_rect_px(painter, {x, y, x + 2.0f, y + 2.0f}, colour);
}

}  // namespace

void paint_blow(paint::Painter& painter, paint::Point feet, std::uint8_t kind, bool mirrored,
                const std::optional<casts::BlowState>& blow, const arts::Palette& palette) {
  const float s = mirrored ? -1.0f : 1.0f;
  const arts::AttackKind attack = kind == KIND_UP      ? arts::AttackKind::Up
                                  : kind == KIND_SHOOT ? arts::AttackKind::Shoot
                                                       : arts::AttackKind::Over;
  const int raise = casts::pose_lift(attack, blow);
  WeaponCells cells;
  if (kind == KIND_SHOOT) {
    bow(blow, s, cells);
  } else {
    swung_weapon(kind == KIND_UP ? STAFF : SWORD, blow, cells);
  }
  raised_hand(raise, palette, cells);

  // The -1 centres the hand's two-point square on feet.x + 7 or feet.x - 7, which keeps the
  // mirrored drawing symmetric about the feet. Each unit of raise lifts it one cell.
  const paint::Point origin{feet.x + 7.0f * s - 1.0f, feet.y - 6.0f - 2.0f * static_cast<float>(raise)};
  GridFlags outline;
  for (const GridCell& cell : cells.outlined()) {
    for (const GridCell step : {GridCell{1, 0}, GridCell{-1, 0}, GridCell{0, 1}, GridCell{0, -1}}) {
      const GridCell next{cell.x + step.x, cell.y + step.y};
      // Trail cells count as taken, so the outline never covers the trail.
      if (next == GridCell{} || cells.taken(next) || outline.get(next)) continue;
      outline.set(next);
      square(painter, origin, s, next, OUTLINE);
    }
  }
  for (const auto& [cell, colour] : cells.cells()) square(painter, origin, s, cell, colour);
}

}  // namespace ovrid_gui::mobs::blows

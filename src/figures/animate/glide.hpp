#pragma once
// The glide of a drawn position after the tile the server put its entity on: a little faster the
// further it lags, so a walk at the server's pace is followed smoothly and a lag melts away; a
// jump (a teleport, a map change) is not glided but taken at once.

#include <cstdint>

#include "view/motion.hpp"

namespace ovrid_gui::figures::animate {

using view::Motion;
using view::TilePoint;

// One tile per 0.33 s, the server's walking pace, plus one tile per second for each tile behind.
inline constexpr float GLIDE_SPEED = 3.030303f;
// Further than this is a jump; nearer than `ARRIVED` is there.
inline constexpr float GLIDE_JUMP = 6.0f;
inline constexpr float ARRIVED = 0.001f;

// Moves `point` toward `target` for `dt` seconds. A jump or an arrival sets it on the target and
// leaves the direction as it was; a glide turns the direction toward the target. True while the
// point is still on its way.
bool glide(TilePoint& point, TilePoint& direction, TilePoint target, float dt);

struct GlideStep {
  bool on_its_way = false;
  TilePoint point;
  friend bool operator==(const GlideStep&, const GlideStep&) = default;
};

// The entity stands on tile (x, y) and its drawn point glides toward `target`.
GlideStep step_toward_point(Motion& motion, TilePoint target, std::uint8_t x, std::uint8_t y, float dt);
// The same toward the centre of the tile.
GlideStep step_toward_tile(Motion& motion, std::uint8_t x, std::uint8_t y, float dt);

// The unit direction of a facing byte (its low three bits, the eight steps of a walk).
[[nodiscard]] TilePoint facing_direction(std::uint8_t facing);

}  // namespace ovrid_gui::figures::animate

/*
 * Moves a drawn point toward its target, with the speed worked out afresh from the distance left
 * on each call. The last step lands on the target itself, so callers can test for arrival with
 * exact comparison.
 */
#include "figures/animate/glide.hpp"

#include <cmath>

#include "ovrid_client/region/direction.hpp"

namespace ovrid_gui::figures::animate {

bool glide(TilePoint& point, TilePoint& direction, TilePoint target, float dt) {
  const float dx = target.x - point.x;
  const float dy = target.y - point.y;
  const float distance = std::hypot(dx, dy);
  // The lower bound also keeps a zero distance out of the division below.
  if (distance > GLIDE_JUMP || distance < ARRIVED) {
    point = target;
    return false;
  }
  direction = {dx / distance, dy / distance};
  // One tile behind with 0.1 s to spend, the step is about 0.4 tiles.
  const float step = (GLIDE_SPEED + distance) * dt;
  if (distance > step) {
    point = {point.x + direction.x * step, point.y + direction.y * step};
  } else {
    point = target;
  }
  return point != target;
}

GlideStep step_toward_point(Motion& motion, TilePoint target, std::uint8_t x, std::uint8_t y, float dt) {
  motion.tile_x = x;
  motion.tile_y = y;
  const bool on_its_way = glide(motion.point, motion.direction, target, dt);
  return {on_its_way, motion.point};
}

GlideStep step_toward_tile(Motion& motion, std::uint8_t x, std::uint8_t y, float dt) {
  return step_toward_point(motion, {static_cast<float>(x), static_cast<float>(y)}, x, y, dt);
}

TilePoint facing_direction(std::uint8_t facing) {
  const auto [dx, dy] = ovrid_client::region::step_offset(facing);
  const float x = static_cast<float>(dx);
  const float y = static_cast<float>(dy);
  const float length = std::hypot(x, y);
  // Diagonals shrink to unit length: (1, 1) becomes about (0.707, 0.707).
  return {x / length, y / length};
}

}  // namespace ovrid_gui::figures::animate

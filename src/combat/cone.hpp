#pragma once
// The cone of an attack made in one of eight directions: entities more than half a tile and at
// most the range plus half a tile away, within about 37 degrees of the facing. Among several the
// nearest wins; of equally near ones the first examined stays.

#include <cmath>
#include <limits>
#include <optional>

#include "casts/place.hpp"
#include "view/motion.hpp"

namespace ovrid_gui::combat {

using view::Motion;
using view::Motions;
using view::TilePoint;

struct Cone {
  TilePoint apex;
  TilePoint facing;  // a unit vector
  float range = 9.0f;
};

struct ConeHit {
  TilePoint at;
  ovrid_client::ObjectId id = 0;
  float distance = 0.0f;
  friend bool operator==(const ConeHit&, const ConeHit&) = default;
};

inline constexpr float CONE_COSINE = 0.8f;
inline constexpr float CONE_NEAREST = 0.5f;  // exclusive

[[nodiscard]] inline std::optional<ConeHit> in_cone(const Cone& cone, ovrid_client::ObjectId id, TilePoint at) {
  const float vx = at.x - cone.apex.x;
  const float vy = at.y - cone.apex.y;
  const float distance = std::hypot(vx, vy);
  if (!(distance > CONE_NEAREST && distance <= cone.range + 0.5f)) return std::nullopt;
  if (!(cone.facing.x * vx + cone.facing.y * vy >= CONE_COSINE * distance)) return std::nullopt;
  return ConeHit{at, id, distance};
}

// The entity at its drawn point; none without a motion.
[[nodiscard]] inline std::optional<ConeHit> in_cone(const Motions& motions, const Cone& cone,
                                                    ovrid_client::ObjectId id) {
  const Motion* motion = find_motion(motions, id);
  if (!motion) return std::nullopt;
  return in_cone(cone, id, motion->point);
}

// The best so far, replaced only by a strictly nearer hit.
[[nodiscard]] inline std::optional<ConeHit> nearer(std::optional<ConeHit> best, std::optional<ConeHit> hit) {
  if (!hit) return best;
  const float best_distance = best ? best->distance : std::numeric_limits<float>::infinity();
  return hit->distance < best_distance ? hit : best;
}

[[nodiscard]] inline std::optional<ConeHit> nearest_in_cone(const Motions& motions, const Cone& cone,
                                                            std::optional<ConeHit> best, ovrid_client::ObjectId id) {
  return nearer(best, in_cone(motions, cone, id));
}

}  // namespace ovrid_gui::combat

#pragma once
// Where the effect painters find an entity: the own character at the own drawn point, every other
// one at the drawn point of its motion. An entity found in neither is out of view.

#include <optional>

#include "casts/place.hpp"
#include "view/motion.hpp"

namespace ovrid_gui::casts::nova {

struct EntityPositions {
  const view::Motions& motions;
  std::optional<ObjectId> own_id;
  std::optional<TilePoint> own_point;

  [[nodiscard]] std::optional<TilePoint> of(ObjectId id) const {
    if (own_id == id) return own_point;
    if (const view::Motion* motion = view::find_motion(motions, id)) return motion->point;
    return std::nullopt;
  }
};

}  // namespace ovrid_gui::casts::nova

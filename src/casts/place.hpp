#pragma once
// Where an effect goes: a fixed point, an entity to follow, or nowhere (it stays on its caster).
// Positions are tile coordinates with fractions.

#include <cstdint>

#include "ovrid_client/object_id.hpp"
#include "view/tile_point.hpp"

namespace ovrid_gui::casts {

using ovrid_client::ObjectId;

using view::TilePoint;

enum class PlaceTag : std::uint16_t { Point = 0, Entity = 1, None = 2 };

struct Place {
  PlaceTag tag = PlaceTag::None;
  ObjectId entity = 0;  // for Entity
  float x = 0.0f;       // the point; for Entity the point to use once the entity left the view
  float y = 0.0f;

  [[nodiscard]] static Place point(TilePoint at) { return {PlaceTag::Point, 0, at.x, at.y}; }
  [[nodiscard]] static Place on_entity(ObjectId id, TilePoint at) { return {PlaceTag::Entity, id, at.x, at.y}; }
  [[nodiscard]] static Place none() { return {}; }
  [[nodiscard]] TilePoint position() const { return {x, y}; }

  friend bool operator==(const Place&, const Place&) = default;
};

}  // namespace ovrid_gui::casts

/*
 * Chooses sounds by the kind that object_kind finds for a class, so monsters and unrelated classes
 * get none, and computes a volume from distance.
 */
#include "castle/object_sounds.hpp"

#include <algorithm>

#include "castle/object_kind.hpp"

namespace ovrid_gui::castle {

std::optional<std::string_view> hit_sound(std::uint16_t monster_class) {
  switch (object_kind(monster_class)) {
    case GATE_KIND: return "eHitGate.wav";
    case STATUE_KIND: return "eHitCristal.wav";
    default: return std::nullopt;
  }
}

std::optional<std::string_view> tile_mark_sound(std::uint16_t monster_class) {
  const std::uint8_t kind = object_kind(monster_class);
  if (kind == GATE_KIND || kind == STATUE_KIND) return "eHitGate2.wav";
  return std::nullopt;
}

// Falls linearly: distance 4 gives 0.75, and 16 or more gives 0 instead of a negative volume.
float hit_volume(std::uint32_t distance) { return std::max(0.0f, 1.0f - static_cast<float>(distance) / 16.0f); }

}  // namespace ovrid_gui::castle

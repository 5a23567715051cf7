/*
 * Names the sound files of castle objects by the kind that object_kind gives; monster ranks and
 * classes outside the castles get none.
 */
#include "tables/castle_sounds.hpp"

#include "tables/castle_objects.hpp"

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
  // Gate and statues share one file here, unlike in hit_sound.
  if (kind == GATE_KIND || kind == STATUE_KIND) return "eHitGate2.wav";
  return std::nullopt;
}

}  // namespace ovrid_gui::castle

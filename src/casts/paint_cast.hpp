#pragma once
// The drawing of one running effect at a progress: the builder of its kind writes its cells into
// the canvas. Every frame rebuilds every effect from these arguments alone, so an effect looks the
// same whenever it is drawn at the same progress.

#include <cstdint>

#include "casts/cast_forms.hpp"
#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

// The 32 effect kinds, by what they show.
enum class CastKind : std::uint8_t {
  ThunderWhirl = 0,
  Hellfire = 1,
  FlameRing = 2,
  DragonWave = 3,
  NovaRelease = 4,
  Teleport = 5,
  Arrival = 6,
  EnergyBall = 7,
  Fireball = 8,
  Meteorite = 9,
  FireDragon = 10,
  Aurora = 11,
  PalmThunder = 12,
  PoisonCloud = 13,
  IceSeal = 14,
  SupportAura = 15,
  GuardianSoul = 16,
  Tornado = 17,
  BlastFlame = 18,
  SwordStroke = 19,
  WindLance = 20,
  VacuumWave = 21,
  ThunderFlash = 22,
  Impact = 23,
  FlameChain = 24,
  HolyAurora = 25,
  Shot = 26,
  MultiArrow = 27,
  IceArrow = 28,
  PiercingArrow = 29,
  LevelUp = 30,
  ItemBurst = 31,
};
static_assert(static_cast<std::uint8_t>(CastKind::ItemBurst) + 1 == CAST_KIND_COUNT);

// Clears the canvas and draws the kind into it. (dx, dy) is the target's screen point minus the
// origin's, (0, 0) without one; t is the progress, 0 at the start and 1 at the end. The kind must be
// below CAST_KIND_COUNT; the variant matters to kinds 4, 15, 19 and 21.
void paint_cast(EffectCells& cells, std::uint8_t kind, std::uint8_t variant, float angle, float dx, float dy,
                float t);

}  // namespace ovrid_gui::casts

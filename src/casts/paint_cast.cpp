/*
 * Turns a cast's kind number into a call of the function that plots it. paint_cast empties the
 * canvas, and draw then picks one effect and hands on only the values that effect takes.
 * Afterwards the canvas holds the picture of a single moment t, ready to be copied to the screen.
 */
#include "casts/paint_cast.hpp"

#include <cstdlib>

#include "casts/arrows.hpp"
#include "casts/beams.hpp"
#include "casts/dragon_wave.hpp"
#include "casts/fire.hpp"
#include "casts/flame_ring.hpp"
#include "casts/halos.hpp"
#include "casts/ice.hpp"
#include "casts/impact.hpp"
#include "casts/palm_thunder.hpp"
#include "casts/sky_fall.hpp"
#include "casts/sparkles.hpp"
#include "casts/support_aura.hpp"
#include "casts/sword_strokes.hpp"
#include "casts/thunder.hpp"
#include "casts/tornado.hpp"
#include "casts/wind_lance.hpp"

namespace ovrid_gui::casts {
namespace {

// The level-up circle, and a fainter one following 0.12 behind.
void level_up_circles(EffectCells& cells, float t) {
  level_up(cells, t, t, 1.0f);
  // The second circle runs on its own time but shares the cast's progress: at t = 0.5 its own time
  // is 0.38. The condition keeps that time above 0.
  if (t > 0.12f) level_up(cells, t - 0.12f, t, 0.5f);
}

// Each case returns, so only a value without a case reaches the abort. There is no default, which
// lets compilers warn when a new CastKind is not handled here.
void draw(EffectCells& cells, CastKind kind, std::uint8_t variant, float angle, float dx, float dy, float t) {
  switch (kind) {
    case CastKind::ThunderWhirl: return thunder_whirl(cells, angle, t);
    case CastKind::Hellfire: return hellfire(cells, angle, t);
    case CastKind::FlameRing: return flame_ring(cells, angle, t);
    case CastKind::DragonWave: return dragon_wave(cells, angle, t);
    case CastKind::NovaRelease: return nova_release(cells, variant, t);
    case CastKind::Teleport: return teleport(cells, t);
    case CastKind::Arrival: return arrival(cells, t);
    case CastKind::EnergyBall: return energy_ball(cells, dx, dy, t);
    case CastKind::Fireball: return fireball(cells, dx, dy, t);
    case CastKind::Meteorite: return meteorite(cells, dx, dy, t);
    // With a target, place_cast puts the origin on it and passes dx and dy as 0.
    case CastKind::FireDragon: return fire_dragon(cells, dx, dy, t);
    case CastKind::Aurora: return aurora(cells, dx, dy, t);
    case CastKind::PalmThunder: return palm_thunder(cells, dx, dy, t);
    case CastKind::PoisonCloud: return poison_cloud(cells, dx, dy, t);
    case CastKind::IceSeal: return ice_seal(cells, dx, dy, t);
    case CastKind::SupportAura: return support_aura(cells, variant, dx, dy, t);
    case CastKind::GuardianSoul: return guardian_soul(cells, dx, dy, t);
    // Here dx and dy are measured from the recorded cast point if there is one, otherwise from the
    // caster.
    case CastKind::Tornado: return tornado(cells, angle, dx, dy, t);
    case CastKind::BlastFlame: return blast_flame(cells, dx, dy, t);
    case CastKind::SwordStroke: return sword_stroke(cells, variant, angle, dx, dy, t);
    case CastKind::WindLance: return wind_lance(cells, angle, dx, dy, t);
    // A variant outside the wave table draws nothing, unlike an unknown kind, which aborts.
    case CastKind::VacuumWave: return vacuum_wave(cells, variant, angle, dx, dy, t);
    case CastKind::ThunderFlash: return thunder_flash(cells, t);
    // A cast without a target arrives with a zero offset, for which impact draws nothing.
    case CastKind::Impact: return impact(cells, dx, dy, t);
    case CastKind::FlameChain: return flame_chain(cells, dx, dy, t);
    case CastKind::HolyAurora: return holy_aurora(cells, angle, dx, dy, t);
    case CastKind::Shot: return shot(cells, dx, dy, t);
    case CastKind::MultiArrow: return multi_arrow(cells, dx, dy, t);
    case CastKind::IceArrow: return ice_arrow(cells, dx, dy, t);
    case CastKind::PiercingArrow: return piercing_arrow(cells, angle, dx, dy, t);
    case CastKind::LevelUp: return level_up_circles(cells, t);
    case CastKind::ItemBurst: return particle_burst(cells, t);
  }
  // Kinds come only from the effect table: any other value is a broken record.
  std::abort();
}

}  // namespace

void paint_cast(EffectCells& cells, std::uint8_t kind, std::uint8_t variant, float angle, float dx, float dy,
                float t) {
  // Clearing belongs here and not in the effects: level_up runs twice on one canvas, and ice_seal
  // overlaps its streaks with the spikes, so the parts must add up.
  cells.clear();
  draw(cells, static_cast<CastKind>(kind), variant, angle, dx, dy, t);
}

}  // namespace ovrid_gui::casts

/*
 * Decides when fighting sounds may play and how loud they are. CombatSounds keeps the last times
 * and one deferred attack sound, while the free functions turn distance into volume and queue the
 * result.
 */
#include "combat/combat_sounds.hpp"

#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "sound/queued_sounds.hpp"

namespace ovrid_gui::combat {
namespace {

using namespace std::chrono_literals;

constexpr auto HIT_SOUND_GAP = 250ms;
constexpr auto PAIN_SOUND_GAP = 500ms;

}  // namespace

// Only asks: the gap starts when the caller reports the sound through hit_sound_played.
bool CombatSounds::hit_sound_due(Instant now) const { return !last_hit_ || now >= *last_hit_ + HIT_SOUND_GAP; }

bool CombatSounds::take_pain_sound(Instant now) {
  // After a sound at 1000 ms, one at 1499 ms is refused and one at 1500 ms plays.
  if (last_pain_ && now < *last_pain_ + PAIN_SOUND_GAP) return false;
  last_pain_ = now;
  return true;
}

std::optional<std::uint16_t> CombatSounds::take_deferred_sound(bool by_monster, ObjectId attacker) {
  // Emptied before the checks, so a hit by someone else also discards the kept sound.
  const std::optional<Deferred> kept = std::exchange(deferred_, std::nullopt);
  if (!kept || !by_monster || kept->attacker != attacker) return std::nullopt;
  return kept->monster_class;
}

std::optional<float> positioned_volume(TilePoint source, std::optional<TilePoint> own_point) {
  if (!own_point) return std::nullopt;
  return sound::positional_volume(std::hypot(source.x - own_point->x, source.y - own_point->y));
}

void queue_positioned(sound::SoundQueues& sounds, std::string_view name, TilePoint source,
                      std::optional<TilePoint> own_point) {
  if (const auto volume = positioned_volume(source, own_point)) {
    sounds.footsteps.push_back({std::string(name), *volume});
  }
}

}  // namespace ovrid_gui::combat

/*
 * Advances the drawn figures by one frame and queues the sounds they make. The own point moves
 * first, because the loudness of the other sounds is measured from it. Motions of entities gone
 * from the snapshot are then dropped, and the players and monsters in view are moved. Time is
 * turned into sound ticks once per frame, ahead of the monster loop, so the monsters share one
 * count. take_arrival is a separate step that empties the drawn state, after which the next frame
 * sets figures straight on their tiles.
 */
#include "figures/animate/animate_figures.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string_view>
#include <utility>

#include "sound/mob_sounds.hpp"
#include "figures/animate/glide.hpp"

namespace ovrid_gui::figures::animate {
namespace {

using ovrid_client::client::ClientState;
using ovrid_client::client::OwnCharacter;
using ovrid_client::world::Monster;
using ovrid_client::world::Player;

// NPCs with a sound of their own: played by chance, on average once per interval, or at most once
// per interval from the moment they are seen.
enum class Ambience : std::uint8_t { Random, Timed };
struct NpcAmbience {
  std::uint16_t npc_class;
  std::string_view sound;
  Ambience mode;
  std::chrono::milliseconds interval;
};
constexpr std::array<NpcAmbience, 3> NPC_AMBIENCE{{
    {238, "nMix.wav", Ambience::Random, std::chrono::milliseconds(2560)},
    {242, "nHarp.wav", Ambience::Random, std::chrono::milliseconds(10240)},
    {251, "nBlackSmith.wav", Ambience::Timed, std::chrono::milliseconds(2000)},
}};

TilePoint tile_point(std::uint8_t x, std::uint8_t y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// A first sighting starts on its tile with no direction, so nothing glides in from elsewhere. An
// entity already known keeps its motion, because try_emplace leaves an existing entry alone.
Motion& motion_of(Motions& motions, ObjectId id, std::uint8_t x, std::uint8_t y) {
  return motions.try_emplace(id, Motion{tile_point(x, y), {}, x, y}).first->second;
}

bool off_tile(const Motion& motion) { return motion.point != tile_point(motion.tile_x, motion.tile_y); }

// Queues a sound made at `at`, as loud as it is near the own drawn point; none without one.
void queue_at(std::vector<sound::QueuedSound>& queue, std::string_view name, TilePoint at,
              const std::optional<TilePoint>& own_point) {
  if (!own_point) return;
  const float distance = std::hypot(at.x - own_point->x, at.y - own_point->y);
  queue.push_back({std::string(name), sound::positional_volume(distance)});
}

// At most one idle call per frame: `rolls` draws of one in n, the first hit calls.
void roll_idle(const Monster& monster, std::uint32_t rolls, std::uint8_t chance, TilePoint at,
               const std::optional<TilePoint>& own_point, const FrameClock& clock, FrameSounds sounds) {
  // A chance of 0 is raised to 1, which makes the first roll a sure hit.
  const std::uint32_t n = std::max<std::uint32_t>(chance, 1);
  for (std::uint32_t i = 0; i < rolls; ++i) {
    if (clock.random.below(n) != 0) continue;
    const auto table = sound::mob_sounds(monster.monster_class);
    if (!table) return;
    if (const auto name = sound::pick_random(table->idle, clock.random)) queue_at(sounds.effects, *name, at, own_point);
    return;
  }
}

// A monster that is not under way rolls once for a call, in the frame its walk ends, if its rule
// allows idling. One under way with a step sound plays it once in a frame that has ticks, however
// many there are. One under way without a step sound rolls once per tick.
void monster_sounds(const Monster& monster, const Motion& motion, bool was_walking, bool on_its_way,
                    std::uint32_t ticks, const std::optional<TilePoint>& own_point, const FrameClock& clock,
                    FrameSounds sounds) {
  const sound::MobWalkSounds rule = sound::mob_walk_sounds(monster.monster_class);
  std::uint32_t rolls = 0;
  if (!on_its_way) {
    rolls = was_walking && rule.idle ? 1 : 0;
  } else if (ticks > 0 && rule.step) {
    queue_at(sounds.effects, *rule.step, motion.point, own_point);
  } else {
    rolls = ticks;
  }
  roll_idle(monster, rolls, rule.idle_chance, motion.point, own_point, clock, sounds);
}

void npc_ambience(AnimationState& state, const Monster& npc, const Motion& motion,
                  const std::optional<TilePoint>& own_point, const FrameClock& clock, FrameSounds sounds) {
  const auto entry = std::ranges::find(NPC_AMBIENCE, npc.monster_class, &NpcAmbience::npc_class);
  if (entry == NPC_AMBIENCE.end()) return;
  if (entry->mode == Ambience::Random) {
    // Dividing the frame time by the interval keeps the average rate the same at any frame rate:
    // 0.04 s against 2560 ms gives 0.015625, about one frame in 64. The cap at 1 covers frames
    // longer than the interval.
    const double chance = std::min(static_cast<double>(clock.dt) / std::chrono::duration<double>(entry->interval).count(), 1.0);
    constexpr std::uint32_t SCALE = 1u << 30;
    if (static_cast<double>(clock.random.below(SCALE)) < chance * SCALE) {
      queue_at(sounds.footsteps, entry->sound, motion.point, own_point);
    }
    return;
  }
  // A new timer starts at the current time, so the NPC sounds in the first frame it is handled.
  Instant& next = state.npc_sound_timers.try_emplace(npc.id, clock.now).first->second;
  if (clock.now < next) return;
  // Counted from now and not from the time that was due, so a late frame brings no burst of
  // catching up.
  next = clock.now + entry->interval;
  queue_at(sounds.footsteps, entry->sound, motion.point, own_point);
}

void animate_own(AnimationState& state, DrawnFigures drawn, const OwnCharacter& own, Instant now, float dt) {
  if (!drawn.own_point) {
    drawn.own_point = tile_point(own.x, own.y);
    drawn.own_heading = {};
  }
  // walk_cycle compares the drawn point with this tile to tell whether the character is moving, so
  // it must be current before that runs.
  state.own_tile_x = own.x;
  state.own_tile_y = own.y;
  const auto walk = ovrid_client::client::object_point_at(own, now);
  glide(*drawn.own_point, drawn.own_heading, {walk.x, walk.y}, dt);
  // Only a point resting exactly on the own tile takes the character's facing; under way the
  // heading stays that of the glide.
  if (*drawn.own_point == tile_point(own.x, own.y)) drawn.own_heading = facing_direction(std::to_underlying(own.facing));
}

}  // namespace

// A repeated call with the same map_changes returns false and touches nothing. It belongs before
// animate_figures in a frame, or that frame would still glide from the old map's positions.
bool take_arrival(AnimationState& state, DrawnFigures drawn, const OwnCharacter& own) {
  if (own.map_changes == state.seen_arrivals) return false;
  state.seen_arrivals = own.map_changes;
  state.walk = {};
  drawn.own_point.reset();
  drawn.motions.clear();
  return true;
}

// With 0.03 s left over and a frame of 0.1 s, the total of 0.13 s gives three ticks and leaves
// 0.01 s.
std::uint32_t take_sound_ticks(AnimationState& state, float dt) {
  const float total = state.sound_ticks + dt;
  const float ticks = std::floor(total / SOUND_TICK);
  // The limit keeps the value within 32 bits, since converting a larger float is undefined.
  const std::uint32_t count = ticks > 0.0f ? static_cast<std::uint32_t>(std::min(ticks, 4.0e9f)) : 0;
  state.sound_ticks = total - SOUND_TICK * static_cast<float>(count);
  return count;
}

void retain_in_view(Motions& motions, const ClientState& snapshot) {
  std::erase_if(motions, [&](const auto& entry) {
    const ObjectId id = entry.first;
    return std::ranges::find(snapshot.players, id, &Player::id) == snapshot.players.end() &&
           std::ranges::find(snapshot.monsters, id, &Monster::id) == snapshot.monsters.end();
  });
}

void retain_keys_of(std::map<ObjectId, Instant>& timers, const Motions& motions) {
  std::erase_if(timers, [&](const auto& entry) { return !motions.contains(entry.first); });
}

void animate_figures(AnimationState& state, DrawnFigures drawn, const ClientState& snapshot, const casts::Fades& fades,
                     const FrameClock& clock, FrameSounds sounds) {
  if (!snapshot.own_character) return;
  animate_own(state, drawn, *snapshot.own_character, clock.now, clock.dt);
  retain_in_view(drawn.motions, snapshot);

  for (const Player& player : snapshot.players) {
    Motion& motion = motion_of(drawn.motions, player.id, player.x, player.y);
    // A fading player skips the glide, so the tile is recorded here by hand, as step_toward_tile
    // would otherwise do.
    if (fades.contains(player.id)) {
      motion.point = tile_point(player.x, player.y);
      motion.tile_x = player.x;
      motion.tile_y = player.y;
    } else {
      step_toward_tile(motion, player.x, player.y, clock.dt);
    }
  }

  const std::uint32_t ticks = take_sound_ticks(state, clock.dt);
  for (const Monster& monster : snapshot.monsters) {
    Motion& motion = motion_of(drawn.motions, monster.id, monster.x, monster.y);
    // Read before the step, which overwrites the tile this compares against.
    const bool was_walking = off_tile(motion);
    const bool on_its_way = step_toward_tile(motion, monster.x, monster.y, clock.dt).on_its_way;
    monster_sounds(monster, motion, was_walking, on_its_way, ticks, drawn.own_point, clock, sounds);
    npc_ambience(state, monster, motion, drawn.own_point, clock, sounds);
  }
  // By now the motions hold just the figures of this snapshot, so an NPC that left loses its timer
  // and may sound at once on its return.
  retain_keys_of(state.npc_sound_timers, drawn.motions);
}

}  // namespace ovrid_gui::figures::animate

#pragma once
// What the animation remembers between frames besides the drawn positions: the own tile as last
// seen, the walk cycle, the world entry it last reset for, the time not yet turned into sound
// ticks and when each timed NPC may sound again.

#include <cstdint>
#include <map>

#include "vocab/instant.hpp"
#include "ovrid_client/object_id.hpp"

namespace ovrid_gui::figures::animate {

using vocab::Instant;
using ovrid_client::ObjectId;

struct WalkPhase {
  float phase = 0.0f;  // in [0, 6): two steps per cycle
  float idle = 0.0f;   // seconds the own character has stood still
  friend bool operator==(const WalkPhase&, const WalkPhase&) = default;
};

struct AnimationState {
  std::uint8_t own_tile_x = 0;
  std::uint8_t own_tile_y = 0;
  WalkPhase walk;
  std::uint64_t seen_arrivals = 0;
  float sound_ticks = 0.0f;  // seconds below one tick
  std::map<ObjectId, Instant> npc_sound_timers;
};

}  // namespace ovrid_gui::figures::animate

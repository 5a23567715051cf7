#pragma once
// One frame of the figures in view: every drawn point glides after the tile the server put its
// entity on, the monsters step and call, the NPCs play their ambience and the timers of entities
// that left go with them.

#include <optional>
#include <vector>

#include "casts/fades.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "sound/queued_sounds.hpp"
#include "sound/random.hpp"
#include "figures/animate/animation_state.hpp"
#include "view/motion.hpp"

namespace ovrid_gui::figures::animate {

using view::Motions;
using view::Motion;
using view::TilePoint;

// Sounds are counted out in ticks of this length, shared by every monster of a frame.
inline constexpr float SOUND_TICK = 0.04f;

// The drawn state the frame moves: the figures in view and the own character.
struct DrawnFigures {
  Motions& motions;
  std::optional<TilePoint>& own_point;
  TilePoint& own_heading;
};

// What the frame queues: monster sounds (one copy of a name at a time) and ambience.
struct FrameSounds {
  std::vector<sound::QueuedSound>& effects;
  std::vector<sound::QueuedSound>& footsteps;
};

struct FrameClock {
  Instant now;
  float dt = 0.0f;  // seconds, at most 0.1
  sound::RandomSource& random;
};

// True once for every new entry into the world or change of map: the figures, the own drawn point
// and the walk cycle start afresh, so a map change never glides across the map. The caller clears
// what else the last visit left.
[[nodiscard]] bool take_arrival(AnimationState& state, DrawnFigures drawn,
                                const ovrid_client::client::OwnCharacter& own);

// Turns time into whole sound ticks, keeping the rest for the next frame.
[[nodiscard]] std::uint32_t take_sound_ticks(AnimationState& state, float dt);

// Moves the own point and every figure of the snapshot, queues the monsters' and NPCs' sounds.
// Players with a fade record stand on their tile. Nothing without an own character.
void animate_figures(AnimationState& state, DrawnFigures drawn, const ovrid_client::client::ClientState& snapshot,
                     const casts::Fades& fades, const FrameClock& clock, FrameSounds sounds);

// Keeps the motions of the players and monsters in the snapshot.
void retain_in_view(Motions& motions, const ovrid_client::client::ClientState& snapshot);
// Keeps the timers of the entities that still have a motion.
void retain_keys_of(std::map<ObjectId, Instant>& timers, const Motions& motions);

}  // namespace ovrid_gui::figures::animate

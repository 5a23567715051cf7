#pragma once
// The own character's footsteps: a cycle of two steps runs while its drawn point moves between
// tiles, and each step sounds by the ground under it, unless what it rides or wears keeps it
// silent.

#include <optional>
#include <vector>

#include "casts/place.hpp"
#include "footsteps/grids.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/terrain/grid.hpp"
#include "sound/queued_sounds.hpp"
#include "figures/animate/animation_state.hpp"

namespace ovrid_gui::figures::animate {

using casts::TilePoint;

// 8.25 phase units a second over a cycle of 6: a step every 0.364 s, at 1.5 and 4.5.
inline constexpr float WALK_PHASE_SPEED = 8.25f;
inline constexpr float WALK_CYCLE = 6.0f;
// Standing this long starts the next walk on its first step.
inline constexpr float WALK_RESTART_IDLE = 0.1f;

// Advances the cycle by dt while moving, or counts the time stood still; true when the cycle
// passed a step.
bool advance_walk_phase(WalkPhase& walk, bool moving, float dt);

// One frame of the own walk cycle; a footstep goes on `footsteps` at full volume. `terrain` is the
// grid of the own map, if known. Nothing without an own character or its drawn point.
void walk_cycle(AnimationState& state, std::optional<TilePoint> own_point,
                const ovrid_client::client::ClientState& snapshot, const ovrid_client::terrain::TerrainGrid* terrain,
                const footsteps::Grids& grounds, float dt, std::vector<sound::QueuedSound>& footsteps);

}  // namespace ovrid_gui::figures::animate

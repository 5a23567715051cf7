#pragma once
// The world tick's motion steps over the interface state: the figures glide and sound, the own
// walk cycle steps, and an entry into the world or a change of map clears what the last visit
// left on the view.

#include "world/gui_state.hpp"
#include "ovrid_client/terrain/grid.hpp"
#include "sound/random.hpp"

namespace ovrid_gui::world::tick {

using ovrid_client::ObjectId;
using ovrid_client::client::ClientState;

// Once per frame, before anything reads the drawn positions. Nothing without an own character.
void animate_mobs(GuiState& gui, const ClientState& snapshot, float dt, Instant now, sound::RandomSource& random);

// After `animate_mobs`; `terrain` is the grid of the own map, if known.
void walk_cycle(GuiState& gui, const ClientState& snapshot, const ovrid_client::terrain::TerrainGrid* terrain,
                float dt);

}  // namespace ovrid_gui::world::tick

#pragma once
// The world view's step at the start of each frame: the figures move by the time since the last
// frame, then every timed record of the interface state that has lived its time goes, so that the
// painters of the frame see none past its end. `now` is the frame's one reading of the clock.

#include <memory>
#include <span>

#include "world/gui_state.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/terrain/grid.hpp"
#include "world/summon_bar_entry.hpp"

namespace ovrid_gui::world {

using vocab::Instant;
using Terrain = ovrid_client::terrain::SharedGrid;

// The time step of a frame in f32 seconds: the time since the last tick, at most 0.1 s, and 0 on
// the first tick of a stay.
[[nodiscard]] float tick_step(WorldViewState& view, Instant now);

void world_tick(world::GuiState& gui, const ovrid_client::client::ClientState& snapshot,
                const ovrid_client::client::OwnCharacter& own, const Terrain& terrain,
                std::span<const SummonBarEntry> summons, Instant now);

// The expiries alone, in the tick's order, on the effect records.
void expire_effects(effects::WorldEffects& effects, const ovrid_client::client::ClientState& snapshot,
                    const ovrid_client::client::OwnCharacter& own, std::span<const SummonBarEntry> summons,
                    Instant now);

// Damage numbers last 0.9 s and speech lines 10 s, both in f32 seconds; notices 30 s.
void expire_texts(effects::Overlays& overlays, Instant now);

}  // namespace ovrid_gui::world

/*
 * Moves the drawn figures by one frame and clears what an earlier visit left behind when the own
 * character has newly arrived. animate_mobs checks for the arrival first, then animates, and last
 * removes a walk marker that was reached. walk_cycle steps the own walk and its footstep sounds
 * from the own drawn point, so it runs second.
 */
#include "world/tick/animate_world.hpp"

#include <cmath>

#include "figures/animate/animate_figures.hpp"
#include "figures/animate/walk_cycle.hpp"

namespace ovrid_gui::world::tick {
namespace {

figures::animate::DrawnFigures drawn_of(GuiState& gui) {
  return {gui.effects.motions, gui.effects.own_point, gui.effects.own_heading};
}

void clear_last_visit(GuiState& gui, ObjectId own, Instant now) {
  gui.view.walk_marker.shown = false;
  gui.effects.overlays.damage_numbers.clear();
  gui.effects.overlays.speech_lines.clear();
  gui.effects.tile_marks.clear();
  gui.effects.casts.clear();
  const auto fade = gui.effects.fades.find(own);
  // This has to follow the clearing of the casts, which would wipe the arrival of an own figure
  // that is still fading in.
  if (fade != gui.effects.fades.end() && fade->second.fading_in) gui.effects.casts.push_arrival(own, now);
  npc::close_npc_window(gui.npc_window, gui.requests.close_request);
  gui.effects.events.castle_event.entry_open = false;
  gui.effects.events.square_event.entry_open = false;
}

// The walk marker goes once the own drawn point reached its tile.
void clear_reached_marker(GuiState& gui) {
  view::WalkMarker& marker = gui.view.walk_marker;
  const auto& point = gui.effects.own_point;
  if (!marker.shown || !point) return;
  // Drawn points rarely hit a tile exactly, hence the tolerance: 0.03 off on both axes is about
  // 0.042 away and clears the marker, 0.04 on both is about 0.057 and does not.
  if (std::hypot(point->x - static_cast<float>(marker.x), point->y - static_cast<float>(marker.y)) < 0.05f) {
    marker.shown = false;
  }
}

}  // namespace

void animate_mobs(GuiState& gui, const ClientState& snapshot, float dt, Instant now, sound::RandomSource& random) {
  if (!snapshot.own_character) return;
  // Cleared before the figures are animated, so what this frame adds is not wiped with the old
  // visit's remains.
  if (figures::animate::take_arrival(gui.animation, drawn_of(gui), *snapshot.own_character)) {
    clear_last_visit(gui, snapshot.own_character->id, now);
  }
  figures::animate::animate_figures(gui.animation, drawn_of(gui), snapshot, gui.effects.fades, {now, dt, random},
                                  {gui.audio.effects, gui.audio.footsteps});
  clear_reached_marker(gui);
}

void walk_cycle(GuiState& gui, const ClientState& snapshot, const ovrid_client::terrain::TerrainGrid* terrain,
                float dt) {
  // The grids are an optional link; without them the walk cycle does not advance at all.
  if (gui.link.footstep_grids == nullptr) return;
  figures::animate::walk_cycle(gui.animation, gui.effects.own_point, snapshot, terrain, *gui.link.footstep_grids, dt,
                             gui.audio.footsteps);
}

}  // namespace ovrid_gui::world::tick

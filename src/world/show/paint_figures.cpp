/*
 * Gathers the interface state's effect records, the snapshot, the pointer and the clock into one
 * scene, built afresh on each call, and hands it to the figures painter.
 */
#include "world/show/paint_figures.hpp"

namespace ovrid_gui::world::show {

using effects::WorldEffects;

figures::MapScene map_scene(const GuiState& gui, const ClientState& snapshot, const paint::Rect& view,
                                const ovrid_client::data::ItemAttrs* item_attrs, std::optional<paint::Point> pointer,
                                Instant now, float time) {
  const WorldEffects& effects = gui.effects;
  // Stays empty while the marker is hidden, so the x and y it still holds don't reach the scene.
  std::optional<view::Tile> walk_target;
  if (gui.view.walk_marker.shown) walk_target = view::Tile{gui.view.walk_marker.x, gui.view.walk_marker.y};
  // These values are matched by position, so their order must follow MapScene's; a change to its
  // order needs the same change here.
  return {view,
          snapshot,
          effects.motions,
          effects.own_point,
          effects.own_heading,
          effects.fades,
          effects.blows,
          effects.attack_poses,
          effects.casts,
          effects.merle_strikes,
          effects.tile_marks,
          walk_target,
          gui.view.names_shown,
          item_attrs,
          pointer,
          now,
          time};
}

void paint_mobs(paint::Painter& painter, const GuiState& gui, const ClientState& snapshot, const paint::Rect& view,
                const ovrid_client::data::ItemAttrs* item_attrs, std::optional<paint::Point> pointer, Instant now,
                float time, const figures::MapLayers& layers) {
  figures::paint_mobs(painter, map_scene(gui, snapshot, view, item_attrs, pointer, now, time), layers);
}

}  // namespace ovrid_gui::world::show

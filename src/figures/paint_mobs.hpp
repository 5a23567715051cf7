#pragma once
// The map content of one world frame, drawn after the terrain: ground items, the walk target, the
// figures of every player, monster and NPC in view and the own character back to front (lower on
// the screen covers higher) with their wings, attack frames, weapons, labels and guild plates, the
// soul of a dead own character, the quest weapon over its holder, the merle on its perch and the
// ground items' labels; the tile marks, the running casts (behind and in front of the figures) and
// the merle's strikes at their places in that order.

#include <functional>
#include <optional>

#include "arts/looks.hpp"
#include "casts/attack_poses.hpp"
#include "casts/blows.hpp"
#include "casts/casts.hpp"
#include "casts/fades.hpp"
#include "casts/merle_strikes.hpp"
#include "casts/tile_marks.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/guild.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "view/motion.hpp"
#include "view/view_geometry.hpp"

namespace ovrid_gui::figures {

// What one frame of the map reads; nothing in it is changed.
struct MapScene {
  paint::Rect view;
  const ovrid_client::client::ClientState& snapshot;
  const view::Motions& motions;
  std::optional<view::TilePoint> own_point;  // the camera; nothing is drawn without it
  view::TilePoint own_heading;
  const casts::Fades& fades;
  const casts::Blows& blows;
  const casts::AttackPoses& attack_poses;
  const casts::Casts& casts;
  const casts::MerleStrikes& merle_strikes;
  const casts::TileMarks& tile_marks;
  std::optional<view::Tile> walk_target;
  bool names_shown = true;
  const ovrid_client::data::ItemAttrs* item_attrs = nullptr;
  std::optional<paint::Point> pointer;
  vocab::Instant now;
  float time = 0.0f;  // seconds of the toolkit's clock, for the bobbing pictures
  const arts::Looks* looks = arts::looks();
};

// Painters of other parts of the interface that the map calls; an empty one draws nothing.
struct MapLayers {
  // A guild's plate, centred on the point above its member's name.
  std::function<void(paint::Painter&, paint::Point, const ovrid_client::data::GuildInfo&)> name_plate;
};

void paint_mobs(paint::Painter& painter, const MapScene& scene, const MapLayers& layers = {});

// The monster whose figure is in front under the pointer.
[[nodiscard]] std::optional<ovrid_client::ObjectId> hovered_monster(const MapScene& scene, paint::Point pointer);

// The merle sitting at `at` (the owner's feet point), bobbing with the time.
void paint_merle_perch(paint::Painter& painter, paint::Point at, float time);

// The picture centred in the rectangle, shrunk to fit but never enlarged past two points a cell.
void paint_picture_fitted(paint::Painter& painter, const paint::Rect& rect, arts::PictureRows picture,
                          const arts::Palette& palette);

}  // namespace ovrid_gui::figures

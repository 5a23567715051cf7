#pragma once
// What lies under the pointer on the world view. Figures are hit where they are drawn (their
// motion's point), on a rectangle around the figure standing on its feet point with a margin of
// two points; where several are hit, the one drawn in front (lowest on the screen) wins, and on a
// tie the one examined later. All of these only read.

#include <cstdint>
#include <optional>
#include <span>

#include "arts/looks.hpp"
#include "casts/fades.hpp"
#include "items/weapons.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/terrain/grid.hpp"
#include "ovrid_client/world/target_kind.hpp"
#include "view/motion.hpp"
#include "view/view_geometry.hpp"

namespace ovrid_gui::figures::pick {

using ovrid_client::ObjectId;
using ovrid_client::client::ClientState;
using ovrid_client::world::GroundItem;
using ovrid_client::world::Monster;
using view::Motions;
using view::ViewGeometry;
using view::TilePoint;
using paint::Point;
using view::Motion;
using view::TILE_POINTS;

// The frame's view as the hit tests see it.
struct PickView {
  ViewGeometry geometry;
  const ClientState& snapshot;
  const Motions& motions;
  const casts::Fades& fades;
  const arts::Looks* looks = arts::looks();
};

inline constexpr float MIN_FIGURE = 16.0f;
inline constexpr float HIT_MARGIN = 2.0f;

// The rectangle a figure of `size` points drawn at `at` is hit on.
[[nodiscard]] paint::Rect figure_rect(const ViewGeometry& geometry, TilePoint at, paint::Size size);

struct FigureHit {
  float depth = 0.0f;  // the drawn point's x: greater is further in front
  ObjectId id = 0;
  friend bool operator==(const FigureHit&, const FigureHit&) = default;
};

// The monster's figure by its look; none without a motion or off the pointer.
[[nodiscard]] std::optional<FigureHit> hit_test_mob(const PickView& view, const Monster& monster, Point pointer);

using ovrid_client::world::TargetKind;
struct TargetPick {
  ObjectId id = 0;
  TargetKind kind = TargetKind::Monster;
  friend bool operator==(const TargetPick&, const TargetPick&) = default;
};

// What a click attacks: a wild monster, or a player when player killing is on or it is an outlaw
// (and not fading out); nobody standing in a safe zone. Nothing without the map's terrain.
[[nodiscard]] std::optional<TargetPick> pick_attack_target(const PickView& view,
                                                         const ovrid_client::terrain::TerrainGrid* terrain, bool pk,
                                                         Point pointer);

// The front-most player, those fading out left aside.
[[nodiscard]] std::optional<ObjectId> hit_player(const PickView& view, Point pointer);
// The front-most summon of anyone's.
[[nodiscard]] std::optional<ObjectId> hit_summon(const PickView& view, Point pointer);
// An NPC (its NPC flag set) whose 16-point figure holds the pointer.
[[nodiscard]] bool hit_npc_figure(const PickView& view, const Monster& npc, Point pointer);

// The NPCs that talk rather than open a window.
inline constexpr std::uint16_t DIALOG_NPC_CLASSES[] = {232, 233, 237, 241};
[[nodiscard]] std::optional<ObjectId> hit_dialog_npc(const PickView& view, Point pointer);

// The last listed ground item whose tile square holds the pointer.
[[nodiscard]] const GroundItem* ground_item_at(const PickView& view, Point pointer);

struct MapTile {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const MapTile&, const MapTile&) = default;
};
// The tile under the pointer; none off the map.
[[nodiscard]] std::optional<MapTile> tile_at(const ViewGeometry& geometry, Point pointer);

// The item nearest to the tile; of equally near ones the first listed.
[[nodiscard]] const GroundItem* nearest_ground_item(std::span<const GroundItem> items, MapTile tile);

// The hands of the own character (its inventory) or of a player in view; none for anyone else.
[[nodiscard]] std::optional<items::WeaponPair> weapons_of(ObjectId entity, const ClientState& snapshot);

}  // namespace ovrid_gui::figures::pick

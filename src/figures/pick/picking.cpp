/*
 * Answers pointer questions by testing rectangles around drawn positions. A figure test looks up
 * the entity's motion, builds its rectangle with figure_rect and yields a FigureHit carrying the
 * depth; the searches for attack targets, players and summons filter their candidates first and
 * then let keep_front retain the hit furthest in front. Ground items and tiles need no motion and
 * are worked out from the geometry alone.
 */
#include "figures/pick/picking.hpp"

#include <algorithm>
#include <cmath>

#include "arts/mob_look.hpp"

namespace ovrid_gui::figures::pick {
namespace {

using ovrid_client::world::Player;

constexpr std::uint8_t OUTLAW_STATUS = 5;
constexpr std::uint8_t SAFE_ATTRIBUTE = 1;
constexpr paint::Size SMALL_FIGURE{MIN_FIGURE, MIN_FIGURE};
constexpr float ITEM_HALF = 8.0f;

// An entity without a motion cannot be hit, since it is not drawn either.
std::optional<FigureHit> hit_figure(const PickView& view, ObjectId id, paint::Size size, Point pointer) {
  const Motion* motion = find_motion(view.motions, id);
  if (!motion || !figure_rect(view.geometry, motion->point, size).contains(pointer)) return std::nullopt;
  return FigureHit{motion->point.x, id};
}

// Two points a cell, the scale the figures are painted at; if the two differed, the rectangle
// would no longer match the visible figure.
paint::Size look_size(const arts::Look& look) {
  if (look.rows.empty()) return SMALL_FIGURE;
  return {2.0f * static_cast<float>(look.rows.front().size()), 2.0f * static_cast<float>(look.rows.size())};
}

// The front-most so far: a later hit at the same depth takes the place.
void keep_front(std::optional<FigureHit>& front, std::optional<FigureHit> hit) {
  if (hit && (!front || hit->depth >= front->depth)) front = hit;
}

// An entity without a fade entry, or one still fading in, counts as present.
bool fading_out(const casts::Fades& fades, ObjectId id) {
  const auto found = fades.find(id);
  return found != fades.end() && !found->second.fading_in;
}

bool in_safe_zone(const ovrid_client::terrain::TerrainGrid& terrain, std::uint8_t x, std::uint8_t y) {
  return terrain.attribute(x, y) == SAFE_ATTRIBUTE;
}

}  // namespace

// Sizes below MIN_FIGURE are raised to it before the margin is added. A figure of 20 by 24 points
// with its feet at (100, 200) is hit from (88, 174) to (112, 202).
paint::Rect figure_rect(const ViewGeometry& geometry, TilePoint at, paint::Size size) {
  const Point feet = geometry.feet({at.x, at.y});
  const float width = std::max(size.width, MIN_FIGURE);
  const float height = std::max(size.height, MIN_FIGURE);
  return {feet.x - width / 2 - HIT_MARGIN, feet.y - height - HIT_MARGIN, feet.x + width / 2 + HIT_MARGIN,
          feet.y + HIT_MARGIN};
}

std::optional<FigureHit> hit_test_mob(const PickView& view, const Monster& monster, Point pointer) {
  if (!find_motion(view.motions, monster.id)) return std::nullopt;
  return hit_figure(view, monster.id, look_size(arts::mob_look(monster, view.looks)), pointer);
}

std::optional<TargetPick> pick_attack_target(const PickView& view, const ovrid_client::terrain::TerrainGrid* terrain,
                                             bool pk, Point pointer) {
  if (!terrain) return std::nullopt;
  std::optional<FigureHit> front;
  TargetKind kind = TargetKind::Monster;
  // The kind changes only along with the front hit, so the two always describe the same entity.
  const auto take = [&](std::optional<FigureHit> hit, TargetKind of) {
    const auto before = front;
    keep_front(front, hit);
    if (front != before) kind = of;
  };
  for (const Monster& monster : view.snapshot.monsters) {
    // The safe zone is judged by the tile in the snapshot, while the hit itself uses the drawn
    // point, which can differ while the monster moves.
    if (monster.is_npc || arts::has_owner(monster) || in_safe_zone(*terrain, monster.x, monster.y)) continue;
    take(hit_test_mob(view, monster, pointer), TargetKind::Monster);
  }
  // Players are tested after the monsters and therefore win at equal depth. They are hit on the
  // fixed 16-point figure, not on the size of their picture.
  for (const Player& player : view.snapshot.players) {
    if (!(pk || player.state >= OUTLAW_STATUS) || fading_out(view.fades, player.id)) continue;
    if (in_safe_zone(*terrain, player.x, player.y)) continue;
    take(hit_figure(view, player.id, SMALL_FIGURE, pointer), TargetKind::Player);
  }
  if (!front) return std::nullopt;
  return TargetPick{front->id, kind};
}

std::optional<ObjectId> hit_player(const PickView& view, Point pointer) {
  std::optional<FigureHit> front;
  for (const Player& player : view.snapshot.players) {
    if (!fading_out(view.fades, player.id)) keep_front(front, hit_figure(view, player.id, SMALL_FIGURE, pointer));
  }
  if (!front) return std::nullopt;
  return front->id;
}

std::optional<ObjectId> hit_summon(const PickView& view, Point pointer) {
  std::optional<FigureHit> front;
  for (const Monster& monster : view.snapshot.monsters) {
    if (monster.from_summons && arts::has_owner(monster)) keep_front(front, hit_test_mob(view, monster, pointer));
  }
  if (!front) return std::nullopt;
  return front->id;
}

bool hit_npc_figure(const PickView& view, const Monster& npc, Point pointer) {
  return npc.is_npc && hit_figure(view, npc.id, SMALL_FIGURE, pointer).has_value();
}

// Returns the first listed match, not the front-most. The class alone is not enough:
// hit_npc_figure also requires the NPC flag.
std::optional<ObjectId> hit_dialog_npc(const PickView& view, Point pointer) {
  for (const Monster& monster : view.snapshot.monsters) {
    if (std::ranges::find(DIALOG_NPC_CLASSES, monster.monster_class) == std::end(DIALOG_NPC_CLASSES)) continue;
    if (hit_npc_figure(view, monster, pointer)) return monster.id;
  }
  return std::nullopt;
}

const GroundItem* ground_item_at(const PickView& view, Point pointer) {
  const auto& items = view.snapshot.ground_items;
  // Goes backwards because later items are painted over earlier ones, so the topmost is found
  // first. The returned pointer refers to the snapshot's list.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const Point centre = view.geometry.tile_centre({item->x, item->y});
    if (std::abs(pointer.x - centre.x) <= ITEM_HALF && std::abs(pointer.y - centre.y) <= ITEM_HALF) return &*item;
  }
  return nullptr;
}

std::optional<MapTile> tile_at(const ViewGeometry& geometry, Point pointer) {
  // The axes are swapped: distance down the screen gives tile x, distance across gives tile y.
  // With the camera at x 100.5, a pointer one tile below the centre is on x 101.
  const float x = std::floor((pointer.y - geometry.centre.y) / TILE_POINTS + geometry.camera.x);
  const float y = std::floor((pointer.x - geometry.centre.x) / TILE_POINTS + geometry.camera.y);
  // The negated test also turns away not-a-number, and it must precede the casts, as converting a
  // float outside the byte's range is undefined.
  if (!(x >= 0.0f && x < 256.0f && y >= 0.0f && y < 256.0f)) return std::nullopt;
  return MapTile{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

const GroundItem* nearest_ground_item(std::span<const GroundItem> items, MapTile tile) {
  const GroundItem* nearest = nullptr;
  int best = 0;
  for (const GroundItem& item : items) {
    const int dx = item.x - tile.x;
    const int dy = item.y - tile.y;
    // The squared distance orders tiles just as the true one does: offsets 3 and -4 give 25. The
    // strict comparison below keeps the first of equals, and an empty list returns null.
    const int distance = dx * dx + dy * dy;
    if (!nearest || distance < best) {
      nearest = &item;
      best = distance;
    }
  }
  return nearest;
}

std::optional<items::WeaponPair> weapons_of(ObjectId entity, const ClientState& snapshot) {
  if (snapshot.own_character && snapshot.own_character->id == entity) return items::equipped_weapons(snapshot.inventory);
  const auto player = std::ranges::find(snapshot.players, entity, &Player::id);
  if (player == snapshot.players.end()) return std::nullopt;
  return items::WeaponPair{player->weapons.right_hand, player->weapons.left_hand};
}

}  // namespace ovrid_gui::figures::pick

/*
 * Turns one frame's scene into painted figures in two stages. Players, monsters and the living own
 * character are first resolved into EntityDraw records holding picture, palette, position, pose
 * and label; these are then sorted by depth and painted one after another by paint_entity. Ground
 * items, the quest weapon and the merle skip the records and are painted straight from the
 * snapshot before or after the figures. Everything is placed through one geometry built round the
 * own character's drawn point, so a scene without that point paints nothing. No state is kept
 * between frames: poses, fades and bobbing follow from the scene's times.
 */
#include "figures/paint_mobs.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "arts/look_queries.hpp"
#include "casts/nova/marks.hpp"
#include "casts/nova/paint_casts.hpp"
#include "items/weapons.hpp"
#include "mobs/blows/blow_frames.hpp"
#include "arts/entity_pictures.hpp"
#include "arts/mob_look.hpp"
#include "mobs/blows/paint_blow.hpp"
#include "figures/item_label.hpp"
#include "paint/shadowed_text.hpp"
#include "paint/snapped.hpp"
#include "view/marks.hpp"
#include "figures/pick/picking.hpp"

namespace ovrid_gui::figures {

using arts::CAPE_PALETTE;
using arts::CLASS_FIGURES;
using arts::CLASS_PALETTES;
using arts::GREAT_WING_PALETTES;
using arts::ITEM_PALETTE;
using arts::ITEM_PICTURE;
using arts::MERLE_PALETTE;
using arts::MERLE_PICTURE;
using arts::MONEY_PALETTE;
using arts::MONEY_PICTURE;
using arts::OUTLAW_PALETTES;
using arts::QUEST_WEAPON_PALETTE;
using arts::QUEST_WEAPON_PICTURES;
using arts::SMALL_WING_PALETTES;
using arts::SOUL_PALETTE;
using arts::SOUL_PICTURE;
using arts::WEAPON_HAND_CELLS;
using arts::WIDE_WING_PALETTES;
using arts::WING_PICTURES;
using arts::class_index;
using arts::has_owner;
using mobs::blows::paint_blow;
using arts::Palette;
namespace frame = mobs::blows::frame;
using arts::Cell;

namespace {

using ovrid_client::ObjectId;
using ovrid_client::proto::msg::ItemCode;
using ovrid_client::world::GroundItem;
using ovrid_client::world::Monster;
using ovrid_client::world::Player;
using paint::Colour;
using paint::Point;
using paint::argb;
using view::TilePoint;

constexpr paint::Font LABEL_FONT{11.0f, paint::FontFamily::Proportional};
// Points per picture cell. A picture of n columns is 2n points wide, so the column count itself
// serves as half the width in points wherever a picture is centred.
constexpr float CELL = 2.0f;
constexpr std::uint8_t OUTLAW_STATUS = 5;
constexpr Colour OWN_NAME = argb(0xFF4878D8);
constexpr Colour NPC_NAME = argb(0xFF90E0A0);
constexpr ItemCode QUEST_WEAPON{13, 19};
constexpr ItemCode CAPE{13, 30};
constexpr std::uint8_t WINGS_GROUP = 12;
constexpr std::uint8_t RIGHT_HAND_SLOT = 0;
constexpr std::uint8_t LEFT_HAND_SLOT = 1;
constexpr std::uint8_t WINGS_SLOT = 7;
constexpr float POSE_SECONDS = 0.42f;
constexpr float SKILL_POSE_SECONDS = 0.6f;

// A wing or cape picture painted behind the figure; drop lowers it by that many cells, so 4 means
// 8 points.
struct Overlay {
  arts::PictureRows rows;
  Palette palette;
  std::uint8_t drop = 0;
};

// One figure, ready to paint. The defaults describe a plain standing figure: no weapon, no wings,
// fully opaque, not mirrored. When anim is 0 or 1, attack must be set too, because
// paint_frame_cells dereferences it unchecked; attack_pose sets both together.
struct EntityDraw {
  std::optional<std::string> label;
  Colour label_colour;
  std::uint8_t weapon_kind = casts::NO_BLOW;
  std::optional<casts::BlowState> blow;
  std::optional<arts::LookAttack> attack;
  float progress = 0.0f;
  std::uint8_t anim = 2;  // 0 or 1: an attack pose with that skill flag runs
  arts::PictureRows picture;
  Palette palette;
  TilePoint position;
  const ovrid_client::data::GuildInfo* guild = nullptr;
  std::optional<Overlay> overlay;
  float fade = 1.0f;
  bool mirrored = false;
};

Point tile_point(const view::ViewGeometry& geometry, TilePoint at) { return geometry.to_screen({at.x, at.y}); }
Point tile_point(const view::ViewGeometry& geometry, std::uint8_t x, std::uint8_t y) {
  return geometry.to_screen({static_cast<float>(x), static_cast<float>(y)});
}

// Chooses wings by item index: 0 to 2 small, 3 to 6 wide, 36 to 39 great, and another index of the
// wings group falls back to the small picture with palette 1. Index 5 gives wide palette 2, index
// 37 great palette 1. The order of the tests matters, since the wide case subtracts 3 and relies
// on smaller indices having returned already.
std::optional<Overlay> overlay_of(const std::optional<ItemCode>& item) {
  if (!item) return std::nullopt;
  if (*item == CAPE) return Overlay{WING_PICTURES.cape, CAPE_PALETTE, 4};
  if (item->group != WINGS_GROUP) return std::nullopt;
  if (item->index <= 2) return Overlay{WING_PICTURES.small, SMALL_WING_PALETTES[item->index], 2};
  if (item->index <= 6) return Overlay{WING_PICTURES.wide, WIDE_WING_PALETTES[item->index - 3u], 1};
  if (item->index >= 36 && item->index <= 39) return Overlay{WING_PICTURES.great, GREAT_WING_PALETTES[item->index - 36u], 0};
  return Overlay{WING_PICTURES.small, SMALL_WING_PALETTES[1], 2};
}

// Sets the weapon and, if one is in progress, its blow. Without a weapon kind the blow stays
// empty. Monsters do not pass through here, so they keep NO_BLOW and paint_entity draws no weapon
// for them.
void arm(EntityDraw& draw, const items::WeaponPair& weapons, const casts::Blows& blows, ObjectId id,
         vocab::Instant now) {
  draw.weapon_kind = casts::weapon_blow_kind(weapons);
  if (draw.weapon_kind == casts::NO_BLOW) return;
  draw.blow = casts::blow_progress(blows, id, static_cast<arts::AttackKind>(draw.weapon_kind), now);
}

// A whirl's facing overrides the walking direction for as long as the casts report one. Otherwise
// the figure is mirrored when it heads towards smaller tile y, which is leftwards, as a tile's y
// runs across the screen and its x down it.
bool mirrored_character(const MapScene& scene, ObjectId id, TilePoint direction) {
  return scene.casts.whirl_facing(id, scene.now).value_or(direction.y < 0.0f);
}

EntityDraw player_draw(const MapScene& scene, const Player& player, const view::Motion& motion) {
  const bool outlaw = player.state >= OUTLAW_STATUS;
  const std::size_t index = class_index(player.class_byte);
  EntityDraw draw;
  draw.label = player.name;
  draw.label_colour = argb(outlaw ? 0xFFF07060 : 0xFFFFFFFF);
  draw.picture = CLASS_FIGURES[index];
  // The outlaw palettes follow the normal ones in the same table, in the same class order, so the
  // offset picks the same class in outlaw colours.
  draw.palette = CLASS_PALETTES[index + (outlaw ? OUTLAW_PALETTES : 0)];
  draw.position = motion.point;
  draw.guild = ovrid_client::data::find_guild_info(scene.snapshot.guild_info, player.guild_number, player.guild_status);
  draw.fade = casts::mob_fade(scene.fades, player.id, scene.now);
  arm(draw, {player.weapons.right_hand, player.weapons.left_hand}, scene.blows, player.id, scene.now);
  draw.overlay = overlay_of(player.appearance.wings);
  draw.mirrored = mirrored_character(scene, player.id, motion.direction);
  return draw;
}

// Summons are labelled with the owner's name and their own, other owned monsters with the owner's
// name and a fixed word for pet. The owner is dereferenced only after has_owner has said yes.
std::optional<std::string> monster_label(const Monster& monster, bool shown) {
  if (!shown) return std::nullopt;
  if (has_owner(monster)) {
    return monster.from_summons ? *monster.owner + "的" + monster.name : *monster.owner + "的宠物";
  }
  return monster.name;
}

// These three classes show a fixed name whatever name the snapshot carries.
std::string npc_label(const Monster& npc) {
  switch (npc.monster_class) {
    case 233: return "大天使的使者";
    case 232: return "大天使";
    case 237: return "墨凡";
    default: return npc.name;
  }
}

// Switches the draw from standing to an attack frame while a recorded pose is still running. It
// stays standing when no pose is recorded, the picture has no attack look or the time is up. At
// 0.21 s a plain attack of 0.42 s has progress 0.5; a skill pose reaches that at 0.3 s.
void attack_pose(const MapScene& scene, const Monster& monster, EntityDraw& draw) {
  const auto& poses = scene.attack_poses.poses();
  const auto pose = poses.find(monster.id);
  if (pose == poses.end()) return;
  const auto attack = arts::look_attack(draw.picture, scene.looks);
  if (!attack) return;
  const float duration = pose->second.skill != 0 ? SKILL_POSE_SECONDS : POSE_SECONDS;
  const float elapsed = vocab::age_secs(pose->second.start, scene.now);
  // Written as a negation so that a not-a-number age also ends the pose; past this line progress
  // is below 1.
  if (!(elapsed < duration)) return;
  draw.anim = pose->second.skill != 0 ? 1 : 0;
  draw.attack = attack;
  draw.progress = elapsed / duration;
}

// Monsters get no weapon, wings, guild or fade here and keep the defaults for them. An NPC's label
// is shown even with names switched off; another monster's then appears only under the pointer.
EntityDraw monster_draw(const MapScene& scene, const Monster& monster, const view::Motion& motion,
                        std::optional<ObjectId> hovered) {
  const arts::Look look = mob_look(monster, scene.looks);
  EntityDraw draw;
  draw.picture = look.rows;
  draw.palette = look.palette;
  draw.position = motion.point;
  draw.mirrored = motion.direction.y < 0.0f;
  if (monster.is_npc) {
    draw.label = npc_label(monster);
    draw.label_colour = NPC_NAME;
  } else {
    draw.label = monster_label(monster, scene.names_shown || hovered == monster.id);
    draw.label_colour = argb(!has_owner(monster) ? 0xFFF0A0A0 : monster.from_summons ? 0xFFC8A8F8 : 0xFFA0C8F8);
  }
  // Has to come after the picture is set, because the attack look is found by that picture.
  attack_pose(scene, monster, draw);
  return draw;
}

std::optional<ItemCode> slot_item(const ovrid_client::world::Inventory& inventory, std::uint8_t slot) {
  const auto found = inventory.find(slot);
  if (found == inventory.end()) return std::nullopt;
  return found->second.code();
}

// Needs scene.own_point to be set; paint_mobs returns early without it. Unlike other players, the
// own character takes its weapons and wings from the inventory slots, its guild from the snapshot
// itself and its direction from own_heading.
EntityDraw own_draw(const MapScene& scene, const ovrid_client::client::OwnCharacter& own) {
  const std::size_t index = class_index(own.class_byte);
  EntityDraw draw;
  if (scene.names_shown) draw.label = own.name;
  draw.label_colour = OWN_NAME;
  draw.picture = CLASS_FIGURES[index];
  draw.palette = CLASS_PALETTES[index];
  draw.position = *scene.own_point;
  draw.guild = ovrid_client::data::find_guild_info(scene.snapshot.guild_info, scene.snapshot.guild_number,
                                                   scene.snapshot.guild_status);
  draw.fade = casts::mob_fade(scene.fades, own.id, scene.now);
  const auto& inventory = scene.snapshot.inventory;
  arm(draw, {slot_item(inventory, RIGHT_HAND_SLOT), slot_item(inventory, LEFT_HAND_SLOT)}, scene.blows, own.id,
      scene.now);
  draw.overlay = overlay_of(slot_item(inventory, WINGS_SLOT));
  draw.mirrored = mirrored_character(scene, own.id, scene.own_heading);
  return draw;
}

// IEEE total order of the depth, so that not-a-number cannot break the sort.
std::int32_t depth_key(float x) {
  // For a negative number the arithmetic shift gives all ones, and the unsigned shift then clears
  // the top bit, so the XOR flips everything but the sign. That reverses the order of negatives,
  // whose raw bits grow with magnitude: -2.0 becomes 0xBFFFFFFF and -1.0 becomes 0xC07FFFFF, which
  // is greater as a signed integer. Positive numbers pass unchanged.
  const auto bits = std::bit_cast<std::int32_t>(x);
  return bits ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 31) >> 1);
}

// Paints an attack frame cell by cell. Lettered cells take their colour from the figure's own
// palette, and letters without a palette slot are left out; coloured cells bring their own colour
// and are painted over them.
void paint_frame_cells(paint::Painter& painter, Point top_left, const EntityDraw& draw) {
  if (draw.picture.empty()) return;
  const frame::BlowFrame cells = frame::blow_frames(draw.picture, *draw.attack, draw.progress, draw.anim == 1);
  const auto width = static_cast<std::int32_t>(draw.picture.front().size());
  const auto square = [&](std::int32_t x, std::int32_t y, Colour colour) {
    // Mirroring reflects the column within the picture's width: in a picture of 10 columns, column
    // 0 lands on 9. The attack's extra cells go through the same reflection and so stay on the
    // proper side.
    const float left = top_left.x + CELL * static_cast<float>(draw.mirrored ? width - 1 - x : x);
    const float top = top_left.y + CELL * static_cast<float>(y);
    paint::fill_rect_px(painter, {left, top, left + CELL, top + CELL}, colour);
  };
  for (const frame::LetteredCell& cell : cells.lettered) {
    const int slot = arts::palette_slot(cell.letter);
    if (slot >= 0) square(cell.x, cell.y, draw.palette.colours[static_cast<std::size_t>(slot)]);
  }
  for (const frame::ColouredCell& cell : cells.coloured) square(cell.x, cell.y, cell.colour);
}

void paint_entity(paint::Painter& painter, const view::ViewGeometry& geometry, const EntityDraw& draw,
                  const MapLayers& layers) {
  // Lives until the function returns, so shadow, wings, weapon, label and guild plate fade
  // together with the figure.
  const paint::OpacityScope faded(painter, std::clamp(draw.fade, 0.0f, 1.0f));
  const Point feet = geometry.feet({draw.position.x, draw.position.y});
  const float half_width = draw.picture.empty() ? 0.0f : static_cast<float>(draw.picture.front().size());
  const float height = CELL * static_cast<float>(draw.picture.size());
  // The picture stands on the feet point: centred across it, with its bottom edge at the feet.
  const Point top_left{feet.x - half_width, feet.y - height};
  view::paint_foot_shadow(painter, feet, 2.0f * half_width);

  const bool has_weapon = draw.weapon_kind != casts::NO_BLOW;
  const bool hands_up =
      has_weapon && draw.blow && casts::pose_lift(static_cast<arts::AttackKind>(draw.weapon_kind), draw.blow) > 0;
  // Painted before the figure so that the body covers the wings.
  if (draw.overlay) {
    const float w = draw.overlay->rows.empty() ? 0.0f : static_cast<float>(draw.overlay->rows.front().size());
    // Centres the wings 10 points right of the figure's left edge, the middle of a figure 10
    // columns wide. Wings of 14 columns are 28 points wide and start 4 points left of the figure.
    arts::paint_picture_whole(painter, {top_left.x + 10.0f - w, top_left.y + CELL * draw.overlay->drop},
                              draw.overlay->rows, draw.overlay->palette, CELL, draw.mirrored);
  }
  if (draw.anim == 2) {
    arts::paint_picture(painter, top_left, draw.picture, draw.palette, CELL, draw.mirrored,
                        hands_up ? std::span<const Cell>(WEAPON_HAND_CELLS) : std::span<const Cell>{});
  } else {
    paint_frame_cells(painter, top_left, draw);
  }
  if (has_weapon) paint_blow(painter, feet, draw.weapon_kind, draw.mirrored, draw.blow, draw.palette);
  if (draw.label) paint::paint_shadowed_text(painter, {feet.x, top_left.y - 2.0f}, *draw.label, LABEL_FONT, draw.label_colour, 1.0f);
  if (draw.guild && layers.name_plate) layers.name_plate(painter, {feet.x, top_left.y - 15.0f}, *draw.guild);
}

// The result points into the snapshot's own list, which lets paint_mobs recognise the item by its
// address.
const GroundItem* hovered_item(const MapScene& scene, const view::ViewGeometry& geometry) {
  if (!scene.pointer) return nullptr;
  const figures::pick::PickView view{geometry, scene.snapshot, scene.motions, scene.fades, scene.looks};
  return figures::pick::ground_item_at(view, *scene.pointer);
}

void paint_ground_items(paint::Painter& painter, const view::ViewGeometry& geometry, const MapScene& scene) {
  const float ppp = painter.pixels_per_point();
  // Rounds the cell to whole device pixels, at least one, and converts back to points, so that the
  // small pictures keep even cells. At 1 pixel per point a cell is 1 point; at 2 it is 3 pixels,
  // or 1.5 points.
  const float cell = std::max(std::round(ppp * 4.0f / 3.0f), 1.0f) / ppp;
  for (const GroundItem& item : scene.snapshot.ground_items) {
    const Point centre = tile_point(geometry, item.x, item.y);
    // Four cells back in both directions centres a picture of eight by eight cells on the tile.
    const Point top_left{centre.x - 4.0f * cell, centre.y - 4.0f * cell};
    // Anything but kind 1 is painted as money. Kind 1 has to go with an item record in the
    // content, because std::get throws on another alternative.
    if (item.kind() != 1) {
      arts::paint_picture_whole(painter, top_left, MONEY_PICTURE, MONEY_PALETTE, cell, false);
      continue;
    }
    const auto& record = std::get<ovrid_client::proto::msg::ItemRecord>(item.content);
    if (record.code() == QUEST_WEAPON) {
      // Record level 0 takes picture 0, level 2 picture 1 and other levels picture 2.
      const std::size_t picture = record.level == 0 ? 0 : record.level == 2 ? 1 : 2;
      arts::paint_picture_whole(painter, top_left, QUEST_WEAPON_PICTURES[picture], QUEST_WEAPON_PALETTE, cell, false);
    } else {
      arts::paint_picture_whole(painter, top_left, ITEM_PICTURE, ITEM_PALETTE, cell, false);
    }
  }
}

// The own character is placed by own_point and not looked up among the motions. An entity without
// a motion has no position, and its caller then paints nothing.
std::optional<TilePoint> position_of(const MapScene& scene, ObjectId id) {
  if (scene.snapshot.own_character && scene.snapshot.own_character->id == id) return scene.own_point;
  if (const view::Motion* motion = view::find_motion(scene.motions, id)) return motion->point;
  return std::nullopt;
}

void paint_quest_weapon(paint::Painter& painter, const view::ViewGeometry& geometry, const MapScene& scene) {
  const auto& castle = scene.snapshot.castle_event;
  if (!castle || !castle->holder) return;
  const auto at = position_of(scene, *castle->holder);
  if (!at) return;
  const std::uint8_t kind = castle->quest_item.value_or(0);
  // The event numbers the weapons differently from the item record's level: 1 takes picture 0, 3
  // picture 1, and anything else, including a missing kind counted as 0, picture 2.
  const auto& picture = QUEST_WEAPON_PICTURES[kind == 1 ? 0 : kind == 3 ? 1 : 2];
  const Point feet = geometry.feet({at->x, at->y});
  const auto w = static_cast<float>(picture.front().size());
  // Swings 2 points up and down around 54 points above the feet, once in about 2.1 seconds.
  arts::paint_picture_whole(painter, {feet.x - w, feet.y - 54.0f + 2.0f * std::sin(3.0f * scene.time)}, picture,
                            QUEST_WEAPON_PALETTE, CELL, false);
}

// True for a living character of the class range with the claw in its left hand; an empty slot
// compares unequal. During a strike the perch stays empty, as paint_merle_strikes handles the bird
// then.
bool perches_merle(const MapScene& scene, const ovrid_client::client::OwnCharacter& own) {
  return own.alive != 0 && own.class_byte >= 0x80 && own.class_byte <= 0x9F &&
         slot_item(scene.snapshot.inventory, LEFT_HAND_SLOT) == items::MERLE_CLAW &&
         !scene.merle_strikes.is_striking(own.id);
}

}  // namespace

// Tests monsters and NPCs but not players, so a player standing in front does not hide the monster
// behind it.
std::optional<ObjectId> hovered_monster(const MapScene& scene, Point pointer) {
  if (!scene.own_point) return std::nullopt;
  const view::ViewGeometry geometry = view::view_geometry(scene.view, {scene.own_point->x, scene.own_point->y});
  const figures::pick::PickView view{geometry, scene.snapshot, scene.motions, scene.fades, scene.looks};
  std::optional<figures::pick::FigureHit> front;
  for (const Monster& monster : scene.snapshot.monsters) {
    const auto hit = figures::pick::hit_test_mob(view, monster, pointer);
    // An equal depth replaces the earlier hit, matching the painting: the stable sort keeps list
    // order on ties, so the later monster is drawn on top.
    if (hit && (!front || hit->depth >= front->depth)) front = hit;
  }
  if (!front) return std::nullopt;
  return front->id;
}

void paint_merle_perch(paint::Painter& painter, Point at, float time) {
  arts::paint_picture_whole(painter, {at.x + 1.0f, at.y - 2.0f * std::sin(3.0f * time) - 34.0f}, MERLE_PICTURE,
                            MERLE_PALETTE, CELL, false);
}

// The scale is the smallest of 1, the fit across and the fit down. A picture of 10 by 12 cells in
// a rectangle 10 points wide and 30 high fits 0.5 across and 1.25 down, so a cell becomes 1 point.
// An empty picture paints nothing.
void paint_picture_fitted(paint::Painter& painter, const paint::Rect& rect, arts::PictureRows picture,
                          const arts::Palette& palette) {
  if (picture.empty()) return;
  const auto w = static_cast<float>(picture.front().size());
  const auto h = static_cast<float>(picture.size());
  float across = rect.width() / (2.0f * w);
  float down = rect.height() / (2.0f * h);
  // A picture without columns in a rectangle without width divides zero by zero; the other
  // direction then decides the scale.
  if (std::isnan(across)) across = down;
  if (std::isnan(down)) down = across;
  const float cell = 2.0f * std::min({1.0f, across, down});
  const Point centre = rect.centre();
  arts::paint_picture_whole(painter, {centre.x - w * cell / 2.0f, centre.y - h * cell / 2.0f}, picture, palette, cell,
                            false);
}

void paint_mobs(paint::Painter& painter, const MapScene& scene, const MapLayers& layers) {
  if (!scene.own_point) return;
  const view::ViewGeometry geometry = view::view_geometry(scene.view, {scene.own_point->x, scene.own_point->y});
  const auto& snapshot = scene.snapshot;
  const auto& own = snapshot.own_character;

  std::optional<ObjectId> hovered;
  const GroundItem* hovered_ground = nullptr;
  // With names shown every ground item and monster is labelled anyway, so the hit tests are needed
  // only when names are off.
  if (scene.pointer && !scene.names_shown) {
    hovered = hovered_monster(scene, *scene.pointer);
    hovered_ground = hovered_item(scene, geometry);
  }

  if (scene.walk_target) view::paint_crosshair(painter, geometry.tile_centre(*scene.walk_target));
  casts::nova::paint_tile_marks(scene.tile_marks, painter, scene.now, geometry);

  const Point own_spot = tile_point(geometry, *scene.own_point);
  // A dead own character appears as its soul here, under the items and figures, and is left out of
  // the draws below.
  if (own && own->alive == 0) {
    arts::paint_picture_whole(painter, {own_spot.x - 10.0f, own_spot.y + view::FEET_DROP - 12.0f}, SOUL_PICTURE,
                              SOUL_PALETTE, CELL, false);
    if (scene.names_shown) {
      paint::paint_shadowed_text(painter, {own_spot.x, own_spot.y + view::FEET_DROP - 14.0f}, own->name, LABEL_FONT,
                                 OWN_NAME, 1.0f);
    }
  }
  paint_ground_items(painter, geometry, scene);
  const casts::nova::EntityPositions positions{scene.motions, own ? std::optional(own->id) : std::nullopt,
                                               scene.own_point};
  casts::nova::paint_casts(scene.casts, painter, scene.now, false, geometry, positions);

  std::vector<EntityDraw> draws;
  draws.reserve(snapshot.players.size() + snapshot.monsters.size() + 1);
  for (const Player& player : snapshot.players) {
    // A player or monster without a motion has no drawn point and is skipped.
    if (const view::Motion* motion = view::find_motion(scene.motions, player.id)) {
      draws.push_back(player_draw(scene, player, *motion));
    }
  }
  for (const Monster& monster : snapshot.monsters) {
    if (const view::Motion* motion = view::find_motion(scene.motions, monster.id)) {
      draws.push_back(monster_draw(scene, monster, *motion, hovered));
    }
  }
  if (own && own->alive != 0) draws.push_back(own_draw(scene, *own));
  // Stable, so figures at equal depth keep the order they were added: players, then monsters, then
  // the own character on top.
  std::ranges::stable_sort(draws, {}, [](const EntityDraw& draw) { return depth_key(draw.position.x); });
  for (const EntityDraw& draw : draws) {
    // A figure faded out completely is skipped whole, its shadow and label included.
    if (draw.fade > 0.0f) paint_entity(painter, geometry, draw, layers);
  }

  casts::nova::paint_casts(scene.casts, painter, scene.now, true, geometry, positions);
  paint_quest_weapon(painter, geometry, scene);
  if (own && perches_merle(scene, *own)) paint_merle_perch(painter, geometry.feet({scene.own_point->x, scene.own_point->y}), scene.time);
  casts::nova::paint_merle_strikes(scene.merle_strikes, painter, scene.now, geometry, positions);

  for (const GroundItem& item : snapshot.ground_items) {
    // Compares addresses, not contents, so of two identical items only the one under the pointer
    // is labelled. This holds because hovered_ground points into this same list.
    if (!scene.names_shown && &item != hovered_ground) continue;
    const ItemLabel label = item_label(item, scene.item_attrs);
    const Point centre = tile_point(geometry, item.x, item.y);
    paint::paint_shadowed_text(painter, {centre.x, centre.y - 8.0f}, label.text, LABEL_FONT, label.colour, 1.0f);
  }
}

}  // namespace ovrid_gui::figures

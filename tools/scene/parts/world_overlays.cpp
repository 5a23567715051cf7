// The world view's overlays and status rows over a banded map: speech bubbles (own, a guild
// player's, an NPC's fading line), damage numbers at several ages, the minimap, the banner strip,
// the log, three notices, a summon bar with its buffs, the party rows, the own buff icons (one
// of each kind, one about to end) and the Verad Erizad panel with both countdown lines.
//
//   "world_overlays": {"own": [x, y], "map": 13, "log_lines": 7}

#include <chrono>
#include <memory>

#include "../scene_file.hpp"
#include "feedback/message_log.hpp"
#include "effects/world_effects.hpp"
#include "minimap/minimap_texture.hpp"
#include "world/layout.hpp"
#include "view/map_tiles.hpp"
#include "view/marks.hpp"
#include "world/overlays/damage_numbers.hpp"
#include "world/overlays/event_panel.hpp"
#include "world/overlays/speech_bubbles.hpp"
#include "world/overlays/status_rows.hpp"
#include "world/overlays/strip_overlays.hpp"
#include "world/view_state.hpp"

namespace ovrid_gui::scene {
namespace {

using namespace std::chrono_literals;
using vocab::Instant;
using ovrid_client::ObjectId;
using ovrid_client::terrain::TerrainGrid;
namespace overlays = world::overlays;

// What one painting keeps between frames. read_world_overlays builds it once and the returned
// painting holds it by shared_ptr. After that paint_world changes only the minimap cache itself
// and derives every age from start plus the frame's time.
struct OverlayScene {
  Instant start;
  ovrid_client::client::ClientState snapshot;
  effects::WorldEffects effects;
  feedback::MessageLog log;
  std::uint8_t log_lines = world::SHORT_LOG_ROWS;
  std::shared_ptr<const TerrainGrid> grid;
  // The service the cached minimap was built with, compared by address and not owned. It is null
  // until the first frame that brings textures.
  paint::TextureService* texture_owner = nullptr;
  minimap::MinimapTexture minimap;
};

// Makes a full 256 by 256 map of diagonal bands from three cell values, in steps 6 tiles wide and
// 9 tall. Tile (13, 20) gives 13 / 6 + 20 / 9 = 2 + 2 = 4, and 4 % 3 = 1.
std::shared_ptr<const TerrainGrid> banded_grid() {
  auto grid = std::make_shared<TerrainGrid>();
  for (int x = 0; x < 256; ++x) {
    for (int y = 0; y < 256; ++y) grid->cells[static_cast<std::size_t>(x + 256 * y)] = static_cast<std::uint8_t>((x / 6 + y / 9) % 3);
  }
  return grid;
}

ovrid_client::world::Player player(ObjectId id, std::string name, std::uint8_t map, std::uint8_t x, std::uint8_t y) {
  ovrid_client::world::Player p;
  p.id = id;
  p.name = std::move(name);
  p.map = map;
  p.x = x;
  p.y = y;
  return p;
}

ovrid_client::proto::msg::PartyMember member(std::string name, std::uint8_t tenths) {
  ovrid_client::proto::msg::PartyMember m;
  m.name = std::move(name);
  m.hp_tenths = tenths;
  return m;
}

// Sets up the snapshot, the effects and the log around one tile. Names and ids tie the pieces
// together: speech lines go by name, motions and summon buffs by id, so changing one of these
// means changing its partners too. The offsets used here run from -5 to +5, so the tile must lie
// far enough from the map's edges to stay within 0..255.
void fill(OverlayScene& s, paint::Point own_tile, std::uint8_t map) {
  const Instant t = s.start;
  auto& snap = s.snapshot;
  ovrid_client::client::OwnCharacter own;
  own.name = "勇士";
  own.id = 1;
  own.map = map;
  // A fractional position is cut to a whole tile here, while own_point below keeps the fraction.
  // With 100.5 the character's x is 100 and own_point's x is 100.5.
  own.x = static_cast<std::uint8_t>(own_tile.x);
  own.y = static_cast<std::uint8_t>(own_tile.y);
  own.hp = 700;
  own.max_hp = 1000;
  snap.own_character = own;
  snap.guild_number = 7;
  snap.guild_status = 0;
  // The key 7 is the own guild_number above, and the player below gets the same number, which puts
  // both in one guild.
  snap.guild_info[7] = {"龙盟", {}};
  snap.players = {player(20, "路人", map, static_cast<std::uint8_t>(own.x - 2), static_cast<std::uint8_t>(own.y + 3))};
  snap.players[0].guild_number = 7;
  snap.players[0].guild_status = 1;
  ovrid_client::world::Monster npc;
  npc.id = 30;
  npc.name = "守卫";
  npc.is_npc = true;
  npc.map = map;
  npc.x = static_cast<std::uint8_t>(own.x + 3);
  npc.y = static_cast<std::uint8_t>(own.y - 5);
  ovrid_client::world::Monster wolf;
  wolf.id = 40;
  wolf.name = "炎狼";
  wolf.from_summons = true;
  // The owner repeats own.name, which ties the wolf to the own character. Its id 40 is also the
  // key of the summon buffs further down.
  wolf.owner = "勇士";
  wolf.map = map;
  wolf.x = static_cast<std::uint8_t>(own.x + 1);
  wolf.y = static_cast<std::uint8_t>(own.y + 2);
  snap.monsters = {npc, wolf};
  snap.life_bars = {{760, 1000, 40, 0, 76}};
  // The first two names match the own character and the player in the snapshot. The third belongs
  // to nobody there, so one row shows a member who is not in view. Seven tenths agrees with the
  // own 700 of 1000 hit points.
  snap.party = {member("勇士", 7), member("路人", 9), member("远方的朋友", 3)};
  ovrid_client::proto::msg::CastleState castle;
  castle.kind = 1;
  // 754 seconds are 12 minutes and 34 seconds.
  castle.remaining_secs = 754;
  castle.kills = {37, 60};
  snap.castle_event = castle;

  auto& fx = s.effects;
  // Must be set: paint_world reads own_point without testing it.
  fx.own_point = casts::TilePoint{own_tile.x, own_tile.y};
  // Motions are keyed by object id. The own character (id 1) gets none, which is why paint_world
  // paints its foot shadow apart from the loop.
  for (const auto& p : snap.players) fx.motions[p.id].point = {float(p.x), float(p.y)};
  for (const auto& m : snap.monsters) fx.motions[m.id].point = {float(m.x), float(m.y)};

  auto& o = fx.overlays;
  // Each line is dated by subtracting its age from the start. This speaker has two lines at once,
  // 3 s and 1 s old, and the name must equal the one in the snapshot.
  o.add_speech_line("勇士", "大家好，一起去城堡吗？", t - 3s);
  o.add_speech_line("勇士", "我在城门口等你们", t - 1s);
  o.add_speech_line("路人", "好的，马上到。带上祝福宝石和药水，城门很难打。", t - 2s);
  o.add_speech_line("守卫", "勇士，请小心！", t - 9500ms);
  // Turns an offset from the own tile into a map point. The offsets below land on the figures set
  // above: (3, -5) is the guard, (1, 2) the wolf, (0, 0) the own character and (-2, 3) the other
  // player.
  const auto tile = [&](float dx, float dy) { return casts::TilePoint{own_tile.x + dx, own_tile.y + dy}; };
  o.push_damage_number({tile(3, -5), 1234, 0, 0, false, t - 100ms});
  // Shares the guard's tile with the number before it, 300 ms older, so two ages show at one
  // place.
  o.push_damage_number({tile(3, -5), 0, 0, 0, false, t - 400ms});
  o.push_damage_number({tile(1, 2), 88, 1, 0, false, t - 550ms});
  o.push_damage_number({tile(0, 0), 57, 0, 0, true, t - 720ms});
  o.push_damage_number({tile(-2, 3), 402, 3, 0, false, t - 300ms});
  o.push_announcement({"【公告】苍岩城堡将在五分钟后开放，请各位勇士做好准备。", feedback::rgb(255, 224, 120), 20});
  // The start is set by hand so that the banner is already 3 s into its run on a frame at time 0.
  o.banner_started = t - 3s;
  // Pushed oldest first, at ages of 29 s, 5 s and 0.1 s.
  o.push_notice("获得经验 1520", t - 29s);
  o.push_notice("拾取了 祝福宝石", t - 5s);
  o.push_notice("进入 苍岩城堡 3", t - 100ms);

  buffs::add_buff(fx.own_buffs, 27, t - 30s);
  buffs::add_buff(fx.own_buffs, 28, t - 100s);
  buffs::add_buff(fx.own_buffs, 16, t - 110s);
  buffs::add_buff(fx.own_buffs, 48, t - 1s);
  buffs::sync_potion(fx.own_buffs, t + 45s, t - 15s);
  // The 40 is the wolf's id, so these two buffs belong to the summon and stay apart from the own
  // ones.
  buffs::buffs_of(fx.summon_buffs, 40, 27, t - 60s);
  buffs::buffs_of(fx.summon_buffs, 40, 28, t - 10s);
  fx.events.castle_event.countdown_kind = 1;
  fx.events.castle_event.countdown_start = t - 4200ms;
  fx.events.square_event.state = 2;
  fx.events.square_event.state_time = t - 12s;

  s.log.push("欢迎来到 Ovrid", feedback::LOG_GOLD);
  s.log.push("路人 加入了队伍", feedback::rgb(240, 240, 240));
  s.log.push("[战盟] 路人：城堡见！今晚八点在城门集合，别迟到了，带上药水。", feedback::rgb(144, 232, 144));
  s.log.push("框里有物品，不能走动：请先取出物品", feedback::LOG_RED);
  s.log.push("获得了 1520 经验", feedback::rgb(240, 240, 240));
}

// Paints from the back to the front: the map with its shadows, bubbles and numbers inside a clip,
// then the minimap, the banner, the log and notices, the status rows and the event panel, and last
// the two bars. Later steps use rectangles worked out by earlier ones, so the order also carries
// the layout.
void paint_world(paint::Painter& painter, SceneFrame& frame, OverlayScene& s) {
  // The frame's time is in seconds and moves the whole scene forward. At 2.5 the banner that began
  // 3 s before the start is 5.5 s old.
  const Instant now = s.start + std::chrono::duration_cast<vocab::Duration>(std::chrono::duration<double>(frame.time));
  const world::ScreenLayout layout = world::panel_layout(world::WindowFlags{}.packed(), frame.screen);
  const paint::Point own = {s.effects.own_point->x, s.effects.own_point->y};
  // The camera aims at the middle of the own tile: (100, 50) becomes (100.5, 50.5). The view
  // geometry below takes the tile without this shift.
  const paint::Point camera = own + paint::Point{0.5f, 0.5f};
  const view::ViewGeometry view = view::view_geometry(layout.view, own);
  const std::uint8_t map = s.snapshot.own_character->map;
  {
    // The clip lasts until the closing brace, so it holds for the world and its overlays but not
    // for the rows and panels after it.
    const paint::ClipScope clip(painter, layout.clip);
    view::paint_visible_tiles(painter, layout.view, camera, map, s.grid.get(), std::nullopt);
    // figures stand-ins: a shadow at each speaker's feet
    view::paint_foot_shadow(painter, view.feet(own), 16);
    for (const auto& [id, motion] : s.effects.motions) {
      view::paint_foot_shadow(painter, view.feet({motion.point.x, motion.point.y}), 16);
    }
    overlays::paint_speech_bubbles(painter, s.effects.overlays.speech_lines, now,
                                   {s.snapshot, s.effects.own_point, s.effects.motions, true, view});
    overlays::paint_damage_numbers(painter, s.effects.overlays.damage_numbers, now, view);
  }
  // Without a texture service only the minimap is left out; everything else still paints.
  if (frame.textures != nullptr) {
    // A texture belongs to the service that made it. When another service comes in, the cache is
    // emptied before build_texture can reuse an entry from the old one.
    if (s.texture_owner != frame.textures) {
      s.minimap = {};
      s.texture_owner = frame.textures;
    }
    const auto texture = minimap::build_texture(s.minimap, *frame.textures, s.grid, map);
    overlays::paint_minimap(painter, {layout.below_top_bar.left, layout.below_top_bar.top}, layout.view, camera,
                            texture);
  }
  // The slots are worked out before the banner because the first slot's left edge bounds the
  // strip.
  const auto slots = world::quick_slot_rects(layout.overlay);
  const paint::Rect strip = overlays::banner_strip(layout.overlay, slots[0].left);
  // Taken once, so the log and the notices agree on whether the strip needs room.
  const bool banner = !s.effects.overlays.banners.empty();
  overlays::paint_banner(s.effects.overlays, painter, now, strip);
  paint::Rect log_rect = layout.overlay;
  // The log gives up the strip's height while a banner shows, so the two do not overlap.
  if (banner) log_rect.bottom = strip.top;
  overlays::paint_log(painter, s.log, log_rect, s.log_lines, now);
  // The anchor is the middle of the overlay, 8 points above the strip or, without a banner, above
  // the overlay's bottom edge.
  overlays::paint_notices(painter, s.effects.overlays.notices, now,
                          {(layout.overlay.left + layout.overlay.right) / 2, (banner ? strip.top : layout.overlay.bottom) - 8});
  for (const paint::Rect& slot : slots) painter.stroke_rect(slot, {1.0f, paint::argb(0xFF8A7A50)});
  const auto summons = overlays::summon_entries(s.snapshot);
  const overlays::StatusRows rows = overlays::paint_status_rows(painter, layout.overlay, s.snapshot, summons,
                                                                s.effects.own_buffs, s.effects.summon_buffs,
                                                                std::nullopt, now);
  // Gathers the areas the event panel is told about, which is why the status rows have to be
  // painted first.
  std::vector<paint::Rect> occupied = rows.party;
  occupied.insert(occupied.end(), rows.own_buffs.begin(), rows.own_buffs.end());
  // A square of 136 - 8 = 128 points, set in by 8 from the corner given to paint_minimap. It is
  // reserved even when no minimap was painted.
  occupied.push_back({layout.below_top_bar.left + 8, layout.below_top_bar.top + 8, layout.below_top_bar.left + 136,
                      layout.below_top_bar.top + 136});
  overlays::paint_event_panel(painter, layout.overlay, occupied, s.snapshot, s.effects.events, now);
  // The bars come last and so cover whatever reached into their areas.
  painter.fill_rect(layout.top_bar, paint::argb(0xff181620));
  painter.fill_rect(layout.bottom_bar, paint::argb(0xff181620));
}

// Checks the part's value and builds its state once; the painting it returns only draws. The first
// fault ends the reading and goes back with its key path. The shared world is not used.
std::expected<Painting, SceneFault> read_world_overlays(const json::Value& value, const std::string& where,
                                                        SceneWorld&) {
  auto object = object_at(value, where);
  if (!object) return std::unexpected(object.error());
  if (auto known = only_keys(**object, {"own", "map", "log_lines"}, where); !known) return std::unexpected(known.error());
  paint::Point own{100, 50};
  if (const json::Value* at = value.find("own")) {
    // The limits 10 and 245 leave room for the offsets in fill: 10 - 5 is 5 and 245 + 3 is 248,
    // both within a byte.
    const auto numbers = numbers_of(*at, 2, 10, 245, where + ".own");
    if (!numbers) return std::unexpected(numbers.error());
    own = {static_cast<float>((*numbers)[0]), static_cast<float>((*numbers)[1])};
  }
  // The range makes the later cast to a byte fit. A fraction is accepted and cut off there, so
  // 13.9 means map 13.
  const auto map = number_or(value, "map", 13, 0, 255, where);
  if (!map) return std::unexpected(map.error());
  const auto log_lines = number_or(value, "log_lines", 7, 1, 20, where);
  if (!log_lines) return std::unexpected(log_lines.error());
  // Shared ownership keeps the state alive after this function returns, and lets the painting be
  // copied, as std::function requires. Copies of the painting share one state.
  auto scene = std::make_shared<OverlayScene>();
  // The log stamps its lines with the clock, so the scene's instant follows them; every other age
  // is counted from it, and the picture stays the same from run to run.
  scene->start = std::chrono::steady_clock::now() + 2s;
  scene->grid = banded_grid();
  scene->log_lines = static_cast<std::uint8_t>(*log_lines);
  fill(*scene, own, static_cast<std::uint8_t>(*map));
  return [scene](paint::Painter& painter, SceneFrame& frame) { paint_world(painter, frame, *scene); };
}

// Constructing this object enters the part in the registry, so no other code has to name it. Parts
// with a layer below 600 paint underneath it.
const PartRegistration registration{{"world_overlays", 600, &read_world_overlays}};

}  // namespace
}  // namespace ovrid_gui::scene

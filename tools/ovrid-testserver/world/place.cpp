/*
 * Fills the world with what stands around the character and turns that state into frames. Entering
 * the town or an event place sets the figures and then shows them; showing reads the state and
 * changes nothing. Clearing a place reports its objects gone and empties the lists, so it has to
 * run before the next place is entered, or the old ids are lost. Spots are offsets from the entry
 * or the arrival, so those coordinates must be set first.
 */
#include "world/place.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <mutex>

#include "items_messages.hpp"
#include "ovrid_client/client/built_in_terrain.hpp"
#include "party_messages.hpp"
#include "world/guild_book.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;
namespace view = ovrid_client::test::view;
using script::ServerFrame;

constexpr std::uint16_t SPIDER_CLASS = 3;
constexpr std::uint16_t PACER_CLASS = 2;
// The Square's monsters and the Castle's gate and statue.
constexpr std::uint16_t SQUARE_MONSTER_CLASS = 3;
constexpr std::uint16_t CASTLE_GATE_CLASS = 131;
constexpr std::uint16_t CASTLE_STATUE_CLASS = 132;
constexpr ovrid_client::ClassByte ARIA_CLASS = 0x40;   // an elf
constexpr ovrid_client::ClassByte BORIS_CLASS = 0x20;  // a knight

// Keeps an offset near the map's edge from wrapping around: 2 - 5 becomes 0 and not 253.
std::uint8_t tile(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// Offsets from the entry spot: tile x runs down the screen, tile y to the right.
struct Spot {
  ObjectId id;
  std::uint16_t monster_class;
  int dx, dy;
  // The NPCs in the table have 0, the monsters MONSTER_HP.
  int hp;
  // Copied into the figure; pace() finds the one it moves by its id.
  bool paces;
};
// The NPCs stand in the town's safe zone west of the entry, the monsters in the commons east of it;
// each name, drawn above its figure, clears the figures and names around it.
const auto TOWN = std::to_array<Spot>({
    {SPIDER, SPIDER_CLASS, 3, 0, MONSTER_HP, false},
    {PACER, PACER_CLASS, -3, 3, MONSTER_HP, true},
    {SHOP_NPC, SHOP_CLASS, -4, -3, 0, false},
    {TALK_NPC, TALK_CLASS, 4, -4, 0, false},
    {WAREHOUSE_NPC, WAREHOUSE_CLASS, -4, -7, 0, false},
    {GOBLIN_NPC, GOBLIN_CLASS, -9, -4, 0, false},
    {TRAINER_NPC, TRAINER_CLASS, 0, -9, 0, false},
    {REFINERY_NPC, HARMONY_CLASS, 6, -10, 0, false},
    {REFINERY_NPC + 1, HARMONY_CLASS + 1, 6, -6, 0, false},
    {REFINERY_NPC + 2, HARMONY_CLASS + 2, 3, -10, 0, false},
    {SQUARE_NPC, SQUARE_CLASS, -6, -1, 0, false},
    {CASTLE_NPC, CASTLE_CLASS, -6, -5, 0, false},
    {GUILD_NPC, GUILD_CLASS, 3, -6, 0, false},
});
// The name is a view of a constant and is copied into a string when the player is placed.
struct PlayerSpot {
  ObjectId id;
  std::string_view name;
  int dx, dy;
  ovrid_client::ClassByte class_byte;
};
const std::array<PlayerSpot, 2> PLAYERS{{
    {ARIA, ARIA_NAME, -2, -5, ARIA_CLASS},
    {BORIS, BORIS_NAME, 6, -1, BORIS_CLASS},
}};

// The ground of a fresh town: a jewel and a small healing potion.
struct GroundSpot {
  int dx, dy;
  ItemSpec item;
};
const std::array<GroundSpot, 2> GROUND{{
    {1, 3, {.group = 14, .index = 13, .durability = 1}},
    {-2, -1, {.group = 14, .index = 1, .durability = 1}},
}};

// Two of the square's monsters, or the castle's gate and statue, around the arrival.
std::vector<Figure> event_figures(const World& world) {
  // The figures are placed around world.x and world.y, so the character must already stand at the
  // arrival. Any event other than the Square gets the castle's figures.
  if (world.event.kind == EventRun::Kind::Square) {
    return {{EVENT_MONSTER, SQUARE_MONSTER_CLASS, tile(world.x + 3), world.y, MONSTER_HP, false},
            {EVENT_MONSTER + 1, SQUARE_MONSTER_CLASS, tile(world.x - 3), tile(world.y + 2), MONSTER_HP, false}};
  }
  return {{EVENT_MONSTER, CASTLE_GATE_CLASS, tile(world.x + 3), world.y, MONSTER_HP, false},
          {EVENT_MONSTER + 1, CASTLE_STATUE_CLASS, tile(world.x), tile(world.y + 4), MONSTER_HP, false}};
}

// Whether every tile within `reach` of (x, y) may be walked on.
bool clear_around(const ovrid_client::terrain::TerrainGrid& grid, int x, int y, int reach) {
  // A reach of 5 tests a square of 11 x 11 tiles, 121 in all, and stops at the first blocked one.
  for (int dx = -reach; dx <= reach; ++dx) {
    for (int dy = -reach; dy <= reach; ++dy) {
      if (!grid.walkable({tile(x + dx), tile(y + dy)})) return false;
    }
  }
  return true;
}

}  // namespace

// Looks for the open spot nearest to EVENT_X, EVENT_Y and remembers it for the map.
std::pair<std::uint8_t, std::uint8_t> event_arrival(std::uint8_t map) {
  // The client's own grids tell where its maps are open; they are read once a map.
  static std::mutex guard;
  static std::map<std::uint8_t, std::pair<std::uint8_t, std::uint8_t>> found;
  // Held through the whole search, so a second thread waits and then finds the result instead of
  // searching again.
  const std::lock_guard lock{guard};
  if (const auto known = found.find(map); known != found.end()) return known->second;
  // The edge is wider than the reach, so the tested tiles run from 8 - 5 = 3 to 247 + 5 = 252 and
  // tile() never has to clamp them.
  constexpr int REACH = 5, EDGE = 8;
  // Stays the answer when the map has no grid or no spot open enough.
  std::pair<std::uint8_t, std::uint8_t> best{EVENT_X, EVENT_Y};
  const auto cache = ovrid_client::terrain::TerrainCache::from_provider(ovrid_client::client::built_in_terrain_provider());
  if (const auto grid = load_map_terrain(*cache, map)) {
    int nearest = std::numeric_limits<int>::max();
    for (int x = EDGE; x < 256 - EDGE; ++x) {
      for (int y = EDGE; y < 256 - EDGE; ++y) {
        // The squared distance orders the spots as the true one would, without a root.
        const int distance = (x - EVENT_X) * (x - EVENT_X) + (y - EVENT_Y) * (y - EVENT_Y);
        // The cheap distance test comes first and spares most spots the walk over their
        // surroundings. Of spots equally far the first found stays, the one with the smaller x and
        // then the smaller y.
        if (distance >= nearest || !clear_around(*grid, x, y, REACH)) continue;
        nearest = distance;
        best = {tile(x), tile(y)};
      }
    }
  }
  // The fallback is remembered too, so a map without a grid is not loaded again.
  return found[map] = best;
}

Frames enter_town(World& world) {
  // Back in town the event is over, however the character left it.
  world.event = {};
  // Set before show_place, which shows the ground's items only on the entry map.
  world.map = world.entry_map;
  // The pacer is put back on its spot below, so its steps have to start over with it.
  world.pace_step = 0;
  world.figures.clear();
  for (const Spot& spot : TOWN) {
    world.figures.push_back({spot.id, spot.monster_class, tile(world.entry_x + spot.dx), tile(world.entry_y + spot.dy),
                             spot.hp, spot.paces});
  }
  world.players.clear();
  for (const PlayerSpot& spot : PLAYERS) {
    world.players.push_back({spot.id, std::string{spot.name}, tile(world.entry_x + spot.dx), tile(world.entry_y + spot.dy),
                             spot.class_byte});
  }
  // Items still on the ground stay as they are; the first two return only once nothing is left.
  // New ones get fresh ids.
  if (world.ground.empty()) {
    for (const GroundSpot& spot : GROUND) {
      world.ground.push_back({world.next_item++, tile(world.entry_x + spot.dx), tile(world.entry_y + spot.dy), spot.item, {}});
    }
  }
  return show_place(world);
}

// The ids are collected before the lists are emptied. The ground's items vanish from the client's
// view but stay in world.ground, so enter_town can show them again.
Frames clear_place(World& world) {
  std::vector<ObjectId> gone;
  for (const Figure& figure : world.figures) gone.push_back(figure.id);
  for (const Player& player : world.players) gone.push_back(player.id);
  std::vector<ObjectId> items;
  for (const GroundItem& item : world.ground) items.push_back(item.id);
  world.figures.clear();
  world.players.clear();
  Frames frames;
  // An empty list sends no frame.
  if (!gone.empty()) frames.push_back(view::objects_gone(gone));
  if (!items.empty()) frames.push_back(script::ground_items_gone(items));
  return frames;
}

// Needs world.event, world.map and the arrival's coordinates set beforehand. Players are not added
// here.
Frames enter_event_place(World& world) {
  world.figures = event_figures(world);
  return show_place(world);
}

// The guilds follow the players, as they refer to them by id.
Frames show_place(const World& world) {
  Frames frames;
  std::vector<view::MonsterSpec> monsters;
  for (const Figure& m : world.figures) monsters.push_back({m.id, m.monster_class, m.x, m.y});
  if (!monsters.empty()) frames.push_back(view::monsters_in_view(monsters));
  std::vector<view::PlayerSpec> players;
  for (const Player& p : world.players) players.push_back({.id = p.id, .name = p.name, .x = p.x, .y = p.y, .class_byte = p.class_byte});
  if (!players.empty()) frames.push_back(view::players_in_view(players));
  std::vector<view::PlayerGuildSpec> guilds;
  // Boris's guild is shown only while he is in the place; our own needs no such test.
  if (world.player(BORIS)) guilds.push_back({BORIS, GUILD_OF_BORIS, true});
  if (world.hero->guild) guilds.push_back({OWN_ID, world.hero->guild->guild, world.hero->guild->master});
  if (!guilds.empty()) frames.push_back(view::player_guilds(guilds));
  // The ground belongs to the town, so its items are kept but not shown on an event's map.
  if (world.map == world.entry_map) {
    for (const GroundItem& item : world.ground) {
      for (ServerFrame& frame : ground_item(item, false)) frames.push_back(std::move(frame));
    }
  }
  return frames;
}

Frames pace(World& world) {
  Figure* pacer = world.figure(PACER);
  // The pacer is missing outside the town, and then nothing moves.
  if (pacer == nullptr) return {};
  // Two steps out and two back: from x 10 it goes to 11, 12, 11 and 10, then starts again.
  constexpr std::array<int, 4> OFFSETS{1, 1, -1, -1};
  pacer->x = tile(pacer->x + OFFSETS[world.pace_step++ % OFFSETS.size()]);
  return {view::object_moved(PACER, pacer->x, pacer->y)};
}

// Items already lying there are shown with new_drop false, as show_place does.
Frames ground_item(const GroundItem& item, bool new_drop) {
  const std::array<script::GroundSpec, 1> spec{
      {{.id = item.id, .x = item.x, .y = item.y, .new_drop = new_drop, .item = item.item, .money = item.money}}};
  return {script::ground_items_in_view(spec)};
}

// Reads both balances as they stand, so it must be called after a change to them.
Frames zen_update(const World& world) {
  return {script::warehouse_zen_result(world.account->warehouse_zen, world.hero->zen)};
}

Frames inventory_update(const World& world) {
  const auto items = world.hero->inventory.list();
  return {script::inventory_list(items)};
}

// The pointer leads into the vector and is lost when the figures are cleared or filled again. Null
// means that the id is not in the current place.
Figure* World::figure(ObjectId id) {
  const auto found = std::ranges::find(figures, id, &Figure::id);
  return found == figures.end() ? nullptr : &*found;
}

const Player* World::player(ObjectId id) const {
  const auto found = std::ranges::find(players, id, &Player::id);
  return found == players.end() ? nullptr : &*found;
}

// Finds only players in the current place, so after clear_place it gives null for any name.
const Player* World::player(std::string_view name) const {
  const auto found = std::ranges::find(players, name, &Player::name);
  return found == players.end() ? nullptr : &*found;
}

}  // namespace ovrid_testserver

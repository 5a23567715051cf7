// The built-in world on the client's own terrain of its map: the entry spot and the move command's
// warp are arrivals in the town's safe zone, the NPCs stand in it, the monsters outside it, and
// every one of them and every ground item stands on a walkable tile joined to the town.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_room.hpp"
#include "visit.hpp"
#include "ovrid_client/client/built_in_terrain.hpp"
#include "ovrid_client/data/monster_table.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "ovrid_client/region/region.hpp"
#include "scripted_world.hpp"
#include "terrain-gen/library.hpp"

namespace ovrid_testserver {
namespace {

namespace msg = ovrid_client::proto::msg;
using ovrid_client::region::Region;
using ovrid_client::region::RegionKind;
using ovrid_client::region::Tile;
using ovrid_client::terrain::TerrainGrid;

struct WorldMap {
  ovrid_client::terrain::SharedGrid grid;
  Region joined;  // the tiles a walker reaches from the town
};

WorldMap world_map(std::uint8_t map) {
  using ovrid_client::terrain::terrain_file_of_map;
  const auto library = terrain_gen::read_library(OVRID_TERRAIN_MAPS, &terrain_file_of_map);
  if (!library) throw std::runtime_error(library.error());
  const terrain_gen::Place& town = *library->find(*terrain_file_of_map(map))->town();
  WorldMap world;
  world.grid = load_map_terrain(
      *ovrid_client::terrain::TerrainCache::from_provider(ovrid_client::client::built_in_terrain_provider()), map);
  if (!world.grid) throw std::runtime_error("no built-in grid");
  world.joined = Region::around(*world.grid, {static_cast<std::uint8_t>(town.x), static_cast<std::uint8_t>(town.y)},
                                RegionKind::Square, 255);
  return world;
}

std::string where(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

TEST(WorldPlacement, NpcsAndArrivalsInTownMonstersOutsideAllJoinedToTheTown) {
  const WorldMap map = world_map(CharacterRoom::ENTRY_MAP);
  const Tile entry{CharacterRoom::ENTRY_X, CharacterRoom::ENTRY_Y};
  EXPECT_TRUE(map.grid->safe_zone(entry) && map.joined.contains(entry)) << "the entry spot";

  test::Visit visit;
  const World& world = visit.world();
  ASSERT_FALSE(world.figures.empty());
  for (const Figure& figure : world.figures) {
    const Tile tile{figure.x, figure.y};
    SCOPED_TRACE("class " + std::to_string(figure.monster_class) + " at " + where(tile.x, tile.y));
    EXPECT_TRUE(map.joined.contains(tile));
    EXPECT_EQ(map.grid->safe_zone(tile), ovrid_client::data::is_npc_class(figure.monster_class))
        << "NPCs in the safe zone, monsters outside it";
  }
  for (const Player& player : world.players) {
    EXPECT_TRUE(map.joined.contains({player.x, player.y})) << player.name << " at " << where(player.x, player.y);
  }
  for (const GroundItem& item : world.ground) {
    EXPECT_TRUE(map.joined.contains({item.x, item.y})) << "an item at " << where(item.x, item.y);
  }

  (void)visit.ask(test::say("/move 银穗平原"));
  const Tile warp{visit.world().x, visit.world().y};
  EXPECT_NE(warp, entry);
  EXPECT_TRUE(map.grid->safe_zone(warp) && map.joined.contains(warp)) << "the warp lands at " << where(warp.x, warp.y);
}

// The Square's and the Castle's foes stand where the character can walk up to them from where it
// arrives.
TEST(WorldPlacement, TheEventFoesStandJoinedToTheArrival) {
  const struct {
    std::string what;
    msg::RequestBody entry;
  } events[] = {{"the square", msg::build_enter_square(1, 45 - 12)}, {"the castle", msg::build_enter_castle(1, 46 - 12)}};
  for (const auto& event : events) {
    SCOPED_TRACE(event.what);
    test::Visit visit;
    (void)visit.ask(test::c1(event.entry));
    const World& world = visit.world();
    ASSERT_NE(world.event.kind, EventRun::Kind::None);
    const auto grid = load_map_terrain(
        *ovrid_client::terrain::TerrainCache::from_provider(ovrid_client::client::built_in_terrain_provider()), world.map);
    ASSERT_TRUE(grid);
    const Region joined = Region::around(*grid, {world.x, world.y}, RegionKind::Square, 255);
    EXPECT_TRUE(grid->walkable({world.x, world.y})) << "the arrival";
    for (const Figure& foe : world.figures) EXPECT_TRUE(joined.contains({foe.x, foe.y})) << where(foe.x, foe.y);
  }
}

}  // namespace
}  // namespace ovrid_testserver

// The built-in world on the client's own terrain of its map: the entry spot and the move command's
// warp are arrivals in the town's safe zone, the NPCs stand in it, the monsters outside it, and
// every one of them and every ground item stands on a walkable tile joined to the town.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_room.hpp"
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

  ScriptedWorld world;
  (void)world.enter(CharacterRoom::ENTRY_MAP, entry.x, entry.y);
  ASSERT_FALSE(world.monsters().empty());
  for (const WorldMonster& monster : world.monsters()) {
    const Tile tile{monster.x, monster.y};
    SCOPED_TRACE("class " + std::to_string(monster.monster_class) + " at " + where(tile.x, tile.y));
    EXPECT_TRUE(map.joined.contains(tile));
    EXPECT_EQ(map.grid->safe_zone(tile), ovrid_client::data::is_npc_class(monster.monster_class))
        << "NPCs in the safe zone, monsters outside it";
  }
  for (const WorldGroundItem& item : world.ground_items()) {
    EXPECT_TRUE(map.joined.contains({item.x, item.y})) << "an item at " << where(item.x, item.y);
  }

  const std::string_view move = "/move 银穗平原";
  const std::vector<std::uint8_t> line(move.begin(), move.end());
  (void)world.answer({ovrid_client::proto::FrameKind::C1, msg::build_say("Hero", line)});
  const Tile warp{world.own_x(), world.own_y()};
  EXPECT_NE(warp, entry);
  EXPECT_TRUE(map.grid->safe_zone(warp) && map.joined.contains(warp)) << "the warp lands at " << where(warp.x, warp.y);
}

}  // namespace
}  // namespace ovrid_testserver

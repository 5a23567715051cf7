// The built-in terrain against its descriptions (tools/terrain-gen/maps): every grid is what its
// description paints, and on every map the path search's own region finds each move gate, arrival
// and spawn walkable and joined to the town, the arrivals and townsfolk in the safe zone, and the
// castle's bridge and gate where their tile pictures draw them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ovrid_client/data/event_tiers.hpp"
#include "ovrid_client/data/gate.hpp"
#include "ovrid_client/region/region.hpp"
#include "ovrid_client/terrain/cache.hpp"
#include "ovrid_client/terrain/embedded.hpp"
#include "terrain-gen/build.hpp"
#include "terrain-gen/library.hpp"

namespace ovrid_client::terrain {
namespace {

using region::Region;
using region::RegionKind;
using region::Tile;
using terrain_gen::MapKind;
using terrain_gen::PlaceKind;

// Reads the description files once, on the first call, into a function-local static that later
// calls share. The immediately invoked lambda lets a failed read throw with its message; the
// static then stays uninitialised, so the next caller tries the read again.
const terrain_gen::Library& library() {
  static const terrain_gen::Library read = [] {
    auto result = terrain_gen::read_library(OVRID_TERRAIN_MAPS, &terrain_file_of_map);
    if (!result) throw std::runtime_error(result.error());
    return std::move(*result);
  }();
  return read;
}

// The map must have a terrain file, because the optional file number is dereferenced unchecked.
// Callers take their maps from maps_with_terrain() or, in the castle test, name 11 to 17.
const terrain_gen::Description& description_of_map(std::uint8_t map) {
  const terrain_gen::Description* found = library().find(*terrain_file_of_map(map));
  if (found == nullptr) throw std::runtime_error("no description");
  return *found;
}

std::vector<std::uint8_t> maps_with_terrain() {
  std::vector<std::uint8_t> maps;
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
  // end.
  for (int map = 0; map < 256; ++map) {
    if (terrain_file_of_map(static_cast<std::uint8_t>(map))) maps.push_back(static_cast<std::uint8_t>(map));
  }
  return maps;
}

SharedGrid grid_of(std::uint8_t map) { return load_map_terrain(*TerrainCache::from_provider(&embedded_terrain), map); }

Tile tile_of(const terrain_gen::Place& place) {
  return {static_cast<std::uint8_t>(place.x), static_cast<std::uint8_t>(place.y)};
}

// Paints each description afresh with the gates that belong to its file and compares the outcome
// with the embedded bytes, so a change to one without the other fails here.
TEST(BuiltInTerrain, EveryFileIsTheGridItsDescriptionPaints) {
  for (const auto& [file, entry] : library().descriptions) {
    SCOPED_TRACE(entry.path.string());
    const terrain_gen::Description& description = *library().find(file);
    const auto gates = terrain_gen::gates_of_file(file, data::GATES, &terrain_file_of_map);
    const terrain_gen::Authored authored = terrain_gen::build_map(description, gates);
    // Comparing with an empty list, rather than asking whether the list is empty, makes a failure
    // print the faults themselves.
    EXPECT_EQ(authored.faults, std::vector<std::string>{});
    const std::span<const std::uint8_t> bytes = embedded_terrain(static_cast<std::uint8_t>(file));
    // This must stop the test on a mismatch, since first() and subspan() below are undefined on a
    // span that is too short.
    ASSERT_EQ(bytes.size(), terrain_file_min_size + static_cast<std::size_t>(description.trailing_bytes));
    EXPECT_TRUE(std::ranges::equal(bytes.first(3), std::vector<std::uint8_t>{0x00, 0xFF, 0xFF}));
    // Only the cells after the header are compared; trailing bytes are covered by the size check
    // alone.
    EXPECT_TRUE(std::ranges::equal(bytes.subspan(terrain_header_size, region::grid_cells), authored.attributes));
  }
}

TEST(BuiltInTerrain, GatesArrivalsAndSpawnsAreWalkableAndJoinedToTheTown) {
  for (const std::uint8_t map : maps_with_terrain()) {
    SCOPED_TRACE("map " + std::to_string(map));
    const SharedGrid grid = grid_of(map);
    ASSERT_NE(grid, nullptr);
    const terrain_gen::Description& description = description_of_map(map);
    const Tile town = tile_of(*description.town());
    EXPECT_TRUE(grid->safe_zone(town));
    // Radius 255 reaches across the whole grid from any town tile, so only blocked ground, not
    // distance, can keep a tile out of this region.
    const Region joined = Region::around(*grid, town, RegionKind::Square, 255);
    for (const data::Gate& gate : data::GATES) {
      if (gate.map != map) continue;
      // Gate bounds are inclusive, and int counters let a gate that ends at 255 finish its loop.
      for (int y = gate.y0; y <= gate.y1; ++y) {
        for (int x = gate.x0; x <= gate.x1; ++x) {
          EXPECT_TRUE(joined.contains({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)}))
              << "gate " << int{gate.number} << " at (" << x << ", " << y << ")";
        }
      }
    }
    int arrivals = 0;
    for (const terrain_gen::Place& place : description.places) {
      // Marks carry no promise about walkability or safety, so they are left out.
      if (place.kind == PlaceKind::Mark) continue;
      const Tile tile = tile_of(place);
      SCOPED_TRACE("the place of line " + std::to_string(place.line));
      EXPECT_TRUE(joined.contains(tile));
      // A spawn has to lie outside the safe zone, while the remaining kinds, arrivals among them,
      // have to lie inside it.
      if (place.kind == PlaceKind::Spawn) {
        EXPECT_FALSE(grid->safe_zone(tile));
      } else {
        EXPECT_TRUE(grid->safe_zone(tile));
      }
      arrivals += place.kind == PlaceKind::Arrival ? 1 : 0;
    }
    EXPECT_GT(arrivals, 0);
  }
}

// Counts of a grid's tiles by what they show.
struct Ground {
  int safe = 0, open = 0, walls = 0, void_tiles = 0;
};

// Safe and open tiles are matched by exact value, 1 and 0, whatever the kind. Walls and void
// depend on the kind: on a Plain map 5 is a wall and 8 or 12 is void, while on a Castle map bit
// 0x08 wins over 0x04, so 12 counts as void and 4 or 5 as wall. A Square map counts either bit as
// void and leaves walls at 0.
Ground ground_of(const TerrainGrid& grid, MapKind kind) {
  Ground g;
  for (const std::uint8_t a : grid.cells) {
    g.safe += a == 1 ? 1 : 0;
    g.open += a == 0 ? 1 : 0;
    switch (kind) {
      case MapKind::Plain:
        g.walls += a == 5 ? 1 : 0;
        g.void_tiles += a == 8 || a == 12 ? 1 : 0;
        break;
      case MapKind::Castle:
        g.walls += (a & 0x04) != 0 && (a & 0x08) == 0 ? 1 : 0;
        g.void_tiles += (a & 0x08) != 0 ? 1 : 0;
        break;
      case MapKind::Square:
        g.void_tiles += (a & 0x0C) != 0 ? 1 : 0;
        break;
    }
  }
  return g;
}

TEST(BuiltInTerrain, EveryMapHasATownWallsVoidAndOpenGroundOfItsClass) {
  for (const std::uint8_t map : maps_with_terrain()) {
    SCOPED_TRACE("map " + std::to_string(map));
    const terrain_gen::Description& description = description_of_map(map);
    // The castle question comes first, so a map that answered yes to both would be expected to be
    // a Castle.
    const MapKind expected = data::verad_erizad_of_map(map)   ? MapKind::Castle
                             : data::reror_ovorez_of_map(map) ? MapKind::Square
                                                              : MapKind::Plain;
    EXPECT_EQ(description.kind, expected);
    const Ground g = ground_of(*grid_of(map), description.kind);
    EXPECT_GE(g.safe, 60) << "a town";
    EXPECT_GE(g.open, 1000) << "open ground";
    EXPECT_GE(g.void_tiles, 9) << "void";
    // ground_of() never counts walls on a Square map, so this minimum would fail there.
    if (description.kind != MapKind::Square) {
      EXPECT_GE(g.walls, 8) << "walls";
    }
  }
}

// The bridge's planks (x 13 to 15, y 70 to 75) cross the chasm from the gallery to the castle
// gate (y 76 to 79), which the portcullis closes in the castle's wall.
TEST(BuiltInTerrain, TheCastleBridgeCrossesTheChasmToTheClosedGate) {
  for (std::uint8_t map = 11; map <= 17; ++map) {
    SCOPED_TRACE("map " + std::to_string(map));
    const SharedGrid grid = grid_of(map);
    ASSERT_NE(grid, nullptr);
    for (std::uint8_t y = 70; y <= 75; ++y) {
      // Planks may carry other bits, but neither 0x04 nor 0x08.
      for (std::uint8_t x = 13; x <= 15; ++x) EXPECT_EQ(grid->attribute(x, y) & 0x0C, 0) << "planks";
      EXPECT_NE(grid->attribute(12, y) & 0x08, 0) << "void beside the bridge";
      EXPECT_NE(grid->attribute(16, y) & 0x08, 0) << "void beside the bridge";
    }
    for (std::uint8_t y = 76; y <= 79; ++y) {
      // The mask keeps both bits, so equality with 0x04 also demands that 0x08 is clear: these
      // tiles are wall, not void.
      for (std::uint8_t x = 12; x <= 16; ++x) EXPECT_EQ(grid->attribute(x, y) & 0x0C, 0x04) << "wall and portcullis";
    }
    const Tile start = tile_of(*description_of_map(map).town());
    const Region joined = Region::around(*grid, start, RegionKind::Square, 255);
    EXPECT_TRUE(joined.contains({14, 69}) && joined.contains({14, 75})) << "the bridge is walked from the hall";
    // Both halves are needed: the tile behind the gate is walkable in itself, so its absence from
    // the joined region shows that the gate cuts it off.
    EXPECT_TRUE(grid->walkable({14, 80}) && !joined.contains({14, 80})) << "the gate shuts the great hall";
  }
}

}  // namespace
}  // namespace ovrid_client::terrain

/*
 * Finds the tile of a hunt target, a player or a monster looked up by id, and gives nothing if it
 * is absent or stands in a safe zone.
 */
#include <algorithm>

#include "ovrid_client/world/hunt_target.hpp"

namespace ovrid_client::world {

namespace {

template <class Record>
std::optional<region::TilePos> tile_outside_safe_zone(const Record& record, const terrain::TerrainGrid& grid) {
  // Only x and y are checked against the grid, so the caller must pass the grid of the record's
  // map.
  if (grid.safe_zone(region::Tile{record.x, record.y})) return std::nullopt;
  return region::TilePos{record.map, record.x, record.y};
}

}  // namespace

std::optional<region::TilePos> hunt_target_tile(std::span<const Player> players, std::span<const Monster> monsters,
                                                const terrain::TerrainGrid& grid, TargetKey target) {
  if (target.kind == TargetKind::Player) {
    const auto found = std::ranges::find(players, target.id, &Player::id);
    if (found == players.end()) return std::nullopt;
    return tile_outside_safe_zone(*found, grid);
  }
  const auto found = std::ranges::find(monsters, target.id, &Monster::id);
  // NPCs and monsters with an owner are refused just like an unknown id.
  if (found == monsters.end() || found->is_npc || found->owner) return std::nullopt;
  return tile_outside_safe_zone(*found, grid);
}

}  // namespace ovrid_client::world

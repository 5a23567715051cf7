#pragma once
// Where the hunt should walk for its chosen target, read from the snapshot's lists.

#include <cstdint>
#include <optional>
#include <span>

#include "ovrid_client/object_id.hpp"
#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/terrain/grid.hpp"
#include "ovrid_client/world/target_kind.hpp"
#include "ovrid_client/world/view_records.hpp"

namespace ovrid_client::world {

struct TargetKey {
  ObjectId id = 0;
  TargetKind kind = TargetKind::Monster;
  friend bool operator==(const TargetKey&, const TargetKey&) = default;
};

// None when the target is gone, is an NPC or a summon, or stands in a safe zone.
[[nodiscard]] std::optional<region::TilePos> hunt_target_tile(std::span<const Player> players,
                                                              std::span<const Monster> monsters,
                                                              const terrain::TerrainGrid& grid, TargetKey target);

}  // namespace ovrid_client::world

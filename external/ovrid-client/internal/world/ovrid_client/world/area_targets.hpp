#pragma once
// The monsters an area or directional skill should hit, named by the client with the swing.

#include <optional>
#include <vector>

#include "ovrid_client/object_id.hpp"
#include "ovrid_client/region/direction.hpp"
#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/world/world.hpp"
#include "ovrid_client/data/skills.hpp"

namespace ovrid_client::world {

// At most five ids in sending order (three for the ray skills); none for a single-target skill
// and for a tile-aimed area without its tile.
[[nodiscard]] std::optional<std::vector<ObjectId>> pick_area_targets(const World& world,
                                                                     const data::SkillInfo& skill,
                                                                     std::optional<ObjectId> main_target,
                                                                     std::optional<region::TilePos> aimed,
                                                                     region::Heading heading);

}  // namespace ovrid_client::world

#pragma once
// The ids a swing names with its skill: the area choice fed from the attack command.

#include <optional>
#include <vector>

#include "ovrid_client/client/command.hpp"
#include "ovrid_client/world/area_targets.hpp"

namespace ovrid_client::client::session {

// None without a skill. The command's target is the main target for Plain and OnTarget, for
// CasterArea only when aimed, never for AtTile; `checked_tile` is the tile the usability check
// gave, used as the aimed tile.
[[nodiscard]] std::optional<std::vector<ObjectId>> skill_targets(const std::optional<data::SkillInfo>& skill,
                                                                 const world::World& world,
                                                                 const AttackSpec& spec,
                                                                 std::optional<region::TilePos> checked_tile,
                                                                 region::Heading heading);

}  // namespace ovrid_client::client::session

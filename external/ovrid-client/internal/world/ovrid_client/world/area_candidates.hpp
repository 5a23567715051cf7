#pragma once
// The monsters an area skill may name, and the heading rule the choice turns on.

#include <optional>
#include <vector>

#include "ovrid_client/object_id.hpp"
#include "ovrid_client/region/direction.hpp"
#include "ovrid_client/world/view_records.hpp"
#include "ovrid_client/world/world.hpp"

namespace ovrid_client::world {

// Monsters on our map that are neither NPCs nor summons, in ascending id order. Players never are.
[[nodiscard]] std::vector<Monster> area_candidates(const World& world);

// Removes every candidate with that id; nothing without one.
void remove_candidate_by_id(std::vector<Monster>& candidates, std::optional<ObjectId> id);

// The step direction a heading faces; here a full turn is 255 heading steps, so 0 and 255 agree.
[[nodiscard]] region::Direction facing_direction(region::Heading heading);

}  // namespace ovrid_client::world

#pragma once
// Where a skill's effect goes: the tile it was aimed at (thrown forward along the caster's heading
// when that tile is under the caster's feet), the entity it was cast on, or the caster itself.

#include <cstdint>
#include <optional>
#include <variant>

#include "casts/place.hpp"
#include "ovrid_client/client/events.hpp"
#include "view/motion.hpp"

namespace ovrid_gui::combat {

using casts::Place;
using casts::TilePoint;
using ovrid_client::ObjectId;

// As the session reports a cast's target: an entity, or a tile with the caster's heading.
using SkillTarget = std::variant<ObjectId, ovrid_client::client::ClientEvent::TileTarget>;

// `target_at` is the target entity's position, looked up by the caller (none when unknown).
[[nodiscard]] Place cast_place_at(TilePoint caster, std::uint8_t skill, const SkillTarget& target,
                                  std::optional<TilePoint> target_at);

// The target entity's position is the own drawn point for the own id, else its drawn point.
[[nodiscard]] Place cast_place(TilePoint caster, std::uint8_t skill, const SkillTarget& target,
                               std::optional<ObjectId> own_id, std::optional<TilePoint> own_point,
                               const view::Motions& motions);

}  // namespace ovrid_gui::combat

/*
 * Works out the place of a cast's effect. cast_place looks up where a target entity stands and
 * passes that to cast_place_at, which splits by target kind: a tile goes to tile_place, an entity
 * to entity_place.
 */
#include "combat/cast_place.hpp"

#include <cmath>

#include "ovrid_client/data/skills.hpp"

namespace ovrid_gui::combat {
namespace {

using ovrid_client::client::ClientEvent;
using ovrid_client::data::SkillInfo;

constexpr float PI = 3.1415927f;
// Closer than this to the caster, a tile target is thrown forward instead.
constexpr float THROW_BELOW = 1.0f;

// Tries the numbered skills first, then the caster-area ones; a skill found in neither reaches one
// tile.
float skill_reach(std::uint8_t skill) {
  if (const SkillInfo* info = SkillInfo::by_number(skill)) return static_cast<float>(info->range);
  if (const SkillInfo* info = SkillInfo::caster_area(skill)) return static_cast<float>(info->range);
  return 1.0f;
}

Place tile_place(TilePoint caster, std::uint8_t skill, const ClientEvent::TileTarget& tile) {
  const TilePoint aimed{static_cast<float>(tile.x), static_cast<float>(tile.y)};
  // At exactly 1 tile the aimed point is kept; the heading matters only below that.
  if (std::hypot(aimed.x - caster.x, aimed.y - caster.y) >= THROW_BELOW) return Place::point(aimed);
  // The heading byte counts 255ths of a full turn; 0 points towards -y.
  const float angle = static_cast<float>(tile.direction) * 360.0f / 255.0f * PI / 180.0f;
  const float reach = skill_reach(skill);
  // Heading 0 with reach 5 from (10, 10) gives (10, 5); heading 51 is 72 degrees, so x grows by
  // about 4.76 and y falls by about 1.55.
  return Place::point({caster.x + std::sin(angle) * reach, caster.y - std::cos(angle) * reach});
}

Place entity_place(TilePoint caster, ObjectId target, std::optional<TilePoint> target_at) {
  // An unknown position and one equal to the caster's both give no place.
  if (!target_at || *target_at == caster) return Place::none();
  return Place::on_entity(target, *target_at);
}

}  // namespace

Place cast_place_at(TilePoint caster, std::uint8_t skill, const SkillTarget& target,
                    std::optional<TilePoint> target_at) {
  if (const auto* tile = std::get_if<ClientEvent::TileTarget>(&target)) return tile_place(caster, skill, *tile);
  return entity_place(caster, std::get<ObjectId>(target), target_at);
}

Place cast_place(TilePoint caster, std::uint8_t skill, const SkillTarget& target, std::optional<ObjectId> own_id,
                 std::optional<TilePoint> own_point, const view::Motions& motions) {
  std::optional<TilePoint> target_at;
  if (const auto* id = std::get_if<ObjectId>(&target)) {
    // The own id is answered from own_point even when that is empty; the motions are not searched
    // for it.
    if (own_id && *id == *own_id) {
      target_at = own_point;
    } else if (const view::Motion* motion = view::find_motion(motions, *id)) {
      target_at = motion->point;
    }
  }
  return cast_place_at(caster, skill, target, target_at);
}

}  // namespace ovrid_gui::combat

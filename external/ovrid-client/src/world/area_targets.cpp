/*
 * Picks the ids of the monsters an area skill is aimed at. It copies the eligible monsters of the
 * player's map, keeps those inside the skill's shape and lists them nearest first, up to five; the
 * ray kind picks one monster per ray instead. A result of nullopt means the area kind is not
 * handled here or lacks the aimed tile it needs, while an empty list means that nothing stood in
 * the area.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include "ovrid_client/world/area_targets.hpp"
#include "ovrid_client/world/area_candidates.hpp"

namespace ovrid_client::world {

std::vector<Monster> area_candidates(const World& world) {
  std::vector<Monster> candidates;
  for (const auto& [id, monster] : world.monsters) {
    if (!monster.is_npc && !monster.owner && monster.map == world.own.map) candidates.push_back(monster);
  }
  return candidates;
}

// Without an id the list stays as it is.
void remove_candidate_by_id(std::vector<Monster>& candidates, std::optional<ObjectId> id) {
  if (!id) return;
  std::erase_if(candidates, [id](const Monster& candidate) { return candidate.id == *id; });
}

// Scales the heading byte to degrees and rounds to the nearest 45 degree step, counting from 1 and
// wrapping at 8. Heading 0 gives 1.5, cut to 1; 64 is about 90 degrees and gives 3; 255 is a full
// turn, gives 9 and wraps to 1.
region::Direction facing_direction(region::Heading heading) {
  const float degrees = static_cast<float>(heading) * 360.0F / 255.0F;
  const float turn = std::clamp((degrees + 22.5F) / 45.0F + 1.0F, 0.0F, 255.0F);
  return static_cast<region::Direction>(static_cast<unsigned>(turn) & 7U);
}

}  // namespace ovrid_client::world

namespace ovrid_client::world {

namespace {

using region::TilePos;
using world::Monster;

constexpr std::size_t MAX_TARGETS = 5;
constexpr std::array<float, 3> RAY_OFFSETS{0.0F, -0.3F, 0.3F};
constexpr float RAY_HALF_WIDTH = 0.5F;

// Area kinds of the skill table; kind 0, a single target, names nothing here.
constexpr std::uint8_t FRONT_WITH_MAIN = 1;
constexpr std::uint8_t FRONT_WITHOUT_MAIN = 2;
constexpr std::uint8_t RAYS = 3;
constexpr std::uint8_t AT_TILE = 4;
constexpr std::uint8_t AROUND_CASTER = 5;

TilePos tile_of(const Monster& monster) { return {monster.map, monster.x, monster.y}; }

// The facing direction and the two beside it; never the caster's own tile.
bool in_front(TilePos caster, TilePos pos, region::Direction facing) {
  if (pos == caster) return false;
  const std::optional<region::Direction> toward = region::direction_between(caster, pos);
  if (!toward) return false;
  // The mask makes the difference wrap: facing 7 and toward 0 give 1, so they count as neighbours,
  // and one step the other way gives 7.
  const unsigned turn = (static_cast<unsigned>(*toward) - facing) & 7U;
  return turn == 7 || turn == 0 || turn == 1;
}

template <class Keep>
void keep_only(std::vector<Monster>& candidates, Keep keep) {
  std::erase_if(candidates, [&](const Monster& candidate) { return !keep(tile_of(candidate)); });
}

// Nearest first; a monster without a distance counts as 255 away and goes towards the end. Equal
// distances fall back to the id, so the order does not depend on the input order.
void order_from(std::vector<Monster>& candidates, TilePos centre) {
  const auto distance = [centre](const Monster& m) {
    return region::tile_distance(centre, tile_of(m)).value_or(std::numeric_limits<std::uint8_t>::max());
  };
  std::ranges::sort(candidates, [&](const Monster& a, const Monster& b) {
    const auto da = distance(a);
    const auto db = distance(b);
    return da != db ? da < db : a.id < b.id;
  });
}

// The main target comes first and counts towards the limit: with six candidates the result is the
// main target and the four nearest. It is not tested for range or shape, and callers take it out
// of the candidates beforehand so that it is not listed twice.
std::vector<ObjectId> ids_after(std::optional<ObjectId> main_target, const std::vector<Monster>& candidates) {
  std::vector<ObjectId> ids;
  if (main_target) ids.push_back(*main_target);
  for (const Monster& candidate : candidates) {
    if (ids.size() >= MAX_TARGETS) break;
    ids.push_back(candidate.id);
  }
  return ids;
}

// Three rays, straight and 0.3 rad to either side; each names the nearest monster along it.
std::vector<ObjectId> ray_picks(const std::vector<Monster>& candidates, TilePos caster,
                                std::optional<TilePos> aimed, region::Heading heading) {
  float dx = 0.0F;
  float dy = 0.0F;
  // An aimed tile equal to the caster's gives no direction, so the heading is used then too.
  // Heading 0 points towards smaller y.
  if (aimed && *aimed != caster) {
    dx = static_cast<float>(aimed->x()) - static_cast<float>(caster.x());
    dy = static_cast<float>(aimed->y()) - static_cast<float>(caster.y());
  } else {
    const float radians = static_cast<float>(heading) * 360.0F / 255.0F * std::numbers::pi_v<float> / 180.0F;
    dx = std::sin(radians);
    dy = -std::cos(radians);
  }
  const float aim = std::atan2(dy, dx);

  std::vector<ObjectId> picks;
  for (const float offset : RAY_OFFSETS) {
    const float c = std::cos(aim + offset);
    const float s = std::sin(aim + offset);
    const Monster* nearest = nullptr;
    float nearest_along = 0.0F;
    for (const Monster& candidate : candidates) {  // ascending id: ties keep the smaller id
      const float ex = static_cast<float>(candidate.x) - static_cast<float>(caster.x());
      const float ey = static_cast<float>(candidate.y) - static_cast<float>(caster.y());
      // Along is the distance travelled on the ray, across the distance to its side. For a ray
      // towards larger x, a monster at offset (3, 0) has along 3 and across 0 and is hit; one at
      // (3, 1) has across 1 and is not.
      const float along = c * ex + s * ey;
      const float across = std::fabs(c * ey - s * ex);
      if (along < 0.0F || across > RAY_HALF_WIDTH) continue;
      if (nearest == nullptr || along < nearest_along) {
        nearest = &candidate;
        nearest_along = along;
      }
    }
    // The rays are independent, so one id can appear more than once: a monster one tile straight
    // ahead along x is only about 0.3 off the side rays and is picked by all three.
    if (nearest != nullptr) picks.push_back(nearest->id);
  }
  return picks;
}

}  // namespace

std::optional<std::vector<ObjectId>> pick_area_targets(const world::World& world, const data::SkillInfo& skill,
                                                       std::optional<ObjectId> main_target,
                                                       std::optional<TilePos> aimed, region::Heading heading) {
  const TilePos caster{world.own.map, world.own.x, world.own.y};
  const region::Direction facing = world::facing_direction(heading);
  const auto in_range = [&](TilePos pos) { return region::within_circle(caster, pos, skill.range); };
  std::vector<Monster> candidates = world::area_candidates(world);

  switch (skill.area_kind) {
    case FRONT_WITH_MAIN:
    case FRONT_WITHOUT_MAIN:
      keep_only(candidates, [&](TilePos pos) { return in_range(pos) && in_front(caster, pos, facing); });
      world::remove_candidate_by_id(candidates, main_target);
      order_from(candidates, caster);
      // FRONT_WITHOUT_MAIN drops the main target altogether: it is removed from the candidates and
      // not put back.
      return ids_after(skill.area_kind == FRONT_WITH_MAIN ? main_target : std::nullopt, candidates);
    case RAYS:
      keep_only(candidates, in_range);
      return ray_picks(candidates, caster, aimed, heading);
    case AT_TILE: {
      if (!aimed) return std::nullopt;
      // Clamped before the cast: range 250 with area size 10 gives 255, where a plain cast would
      // give 4.
      const auto reach = static_cast<std::uint8_t>(std::min(255, skill.range + skill.area_size));
      keep_only(candidates, [&](TilePos pos) {
        // A target must lie within the area around the aimed tile and also within reach of the
        // caster.
        return region::within_circle(caster, pos, reach) && region::within_circle(*aimed, pos, skill.area_size);
      });
      world::remove_candidate_by_id(candidates, main_target);
      order_from(candidates, *aimed);
      return ids_after(main_target, candidates);
    }
    case AROUND_CASTER:
      keep_only(candidates, in_range);
      world::remove_candidate_by_id(candidates, main_target);
      order_from(candidates, caster);
      return ids_after(main_target, candidates);
    default:
      return std::nullopt;
  }
}

}  // namespace ovrid_client::world

/*
 * Turns an attack spec into the list of objects its skill should hit. MainTarget draws the one
 * object the spec names, if it names one, and pick_area_targets does the choosing from that, the
 * checked tile and the heading.
 */
#include "ovrid_client/client/session/skill_targets.hpp"

#include <variant>

namespace ovrid_client::client::session {
namespace {

struct MainTarget {
  std::optional<ObjectId> operator()(const AttackSpec::Plain& plain) const { return plain.target; }
  std::optional<ObjectId> operator()(const AttackSpec::OnTarget& on) const { return on.target; }
  std::optional<ObjectId> operator()(const AttackSpec::CasterArea& area) const {
    return area.aimed ? std::optional{area.target} : std::nullopt;
  }
  std::optional<ObjectId> operator()(const AttackSpec::AtTile&) const { return std::nullopt; }
};

}  // namespace

std::optional<std::vector<ObjectId>> skill_targets(const std::optional<data::SkillInfo>& skill,
                                                   const world::World& world, const AttackSpec& spec,
                                                   std::optional<region::TilePos> checked_tile,
                                                   region::Heading heading) {
  // No skill gives no list at all, which callers can tell from an empty one.
  if (!skill) return std::nullopt;
  return pick_area_targets(world, *skill, std::visit(MainTarget{}, spec.value), checked_tile, heading);
}

}  // namespace ovrid_client::client::session

/*
 * Finds what a hunt may attack in one snapshot. pick_hunt_target ranks the monsters in view for a
 * hunt that chooses for itself, chosen_target looks up the one the player named, and within_reach
 * tells whether to strike or walk. Both lookups turn down targets standing in a safe zone.
 */
#include "hunt/targets.hpp"

#include <algorithm>
#include <tuple>

#include "ovrid_client/region/tile_pos.hpp"

namespace ovrid_gui::hunt {

namespace world = ovrid_client::world;
namespace region = ovrid_client::region;

namespace {

template <class Figure>
HuntTarget target_of(const Figure& figure) {
  return {figure.id, figure.map, figure.x, figure.y};
}

bool in_safe_zone(const ovrid_client::terrain::TerrainGrid& grid, std::uint8_t x, std::uint8_t y) {
  return ovrid_client::terrain::is_safe_zone(grid.attribute(x, y));
}

}  // namespace

bool is_wild_monster(const world::Monster& monster) { return !monster.is_npc && !monster.owner; }

const world::Monster* pick_hunt_target(const ovrid_client::client::OwnCharacter& own,
                                       std::span<const world::Monster> monsters,
                                       const ovrid_client::terrain::TerrainGrid& grid,
                                       std::optional<ObjectId> preferred, const SkipSet& skip) {
  const region::TilePos own_tile{own.map, own.x, own.y};
  const world::Monster* best = nullptr;
  // The default key would sort before any real one, so the first candidate is taken by the null
  // test on best instead.
  std::tuple<bool, std::uint8_t, ObjectId> best_key{};
  for (const world::Monster& monster : monsters) {
    if (!is_wild_monster(monster) || std::ranges::find(skip, monster.id) != skip.end()) continue;
    if (in_safe_zone(grid, monster.x, monster.y)) continue;
    // No distance means that the two tiles cannot be compared, as on different maps.
    const auto distance = region::tile_distance(own_tile, {monster.map, monster.x, monster.y});
    if (!distance || *distance > SEARCH_RADIUS) continue;
    // False sorts before true, so the preferred monster at distance 7 beats another at 2. Among
    // the rest, distance 3 with id 9 beats distance 3 with id 12 and distance 4 with id 1.
    const std::tuple key{preferred != monster.id, *distance, monster.id};
    if (best == nullptr || key < best_key) {
      best = &monster;
      best_key = key;
    }
  }
  return best;
}

std::optional<HuntTarget> chosen_target(const ovrid_client::client::ClientState& state,
                                        const ovrid_client::terrain::TerrainGrid& grid, ObjectId id, bool is_player) {
  std::optional<HuntTarget> found;
  if (is_player) {
    const auto player = std::ranges::find(state.players, id, &world::Player::id);
    if (player != state.players.end()) found = target_of(*player);
  } else {
    const auto monster = std::ranges::find(state.monsters, id, &world::Monster::id);
    // An id that belongs to an NPC or a summon counts as not found.
    if (monster != state.monsters.end() && is_wild_monster(*monster)) found = target_of(*monster);
  }
  if (found && in_safe_zone(grid, found->x, found->y)) return std::nullopt;
  return found;
}

bool within_reach(const ovrid_client::client::OwnCharacter& own, const HuntTarget& target, std::uint8_t reach) {
  return region::within_circle({own.map, own.x, own.y}, {target.map, target.x, target.y}, reach);
}

}  // namespace ovrid_gui::hunt

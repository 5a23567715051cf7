#pragma once
// Which monster or player a hunt goes for, and whether it is within reach of an attack.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/terrain/grid.hpp"
#include "ovrid_client/world/view_records.hpp"

namespace ovrid_gui::hunt {

using ovrid_client::ObjectId;

// Tile distance within which the hunt looks for monsters of its own choosing.
inline constexpr std::uint8_t SEARCH_RADIUS = 8;

// A target of this pass: who it is and where it stands.
struct HuntTarget {
  ObjectId id = 0;
  std::uint8_t map = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const HuntTarget&, const HuntTarget&) = default;
};

// Ids the hunt does not choose again.
using SkipSet = std::vector<ObjectId>;

// Neither an NPC nor anyone's summon.
[[nodiscard]] bool is_wild_monster(const ovrid_client::world::Monster& monster);

// The monster to attack among those in view: the preferred one while it is a candidate, else the
// nearest, of equally near ones the lowest id. Candidates are wild, not skipped, outside safe
// zones and on the own map within SEARCH_RADIUS.
[[nodiscard]] const ovrid_client::world::Monster* pick_hunt_target(
    const ovrid_client::client::OwnCharacter& own, std::span<const ovrid_client::world::Monster> monsters,
    const ovrid_client::terrain::TerrainGrid& grid, std::optional<ObjectId> preferred, const SkipSet& skip);

// The player's chosen target when it is in view (a player, or a wild monster) and outside a safe
// zone.
[[nodiscard]] std::optional<HuntTarget> chosen_target(const ovrid_client::client::ClientState& state,
                                                      const ovrid_client::terrain::TerrainGrid& grid, ObjectId id,
                                                      bool is_player);

// On the own map with dx² + dy² ≤ reach².
[[nodiscard]] bool within_reach(const ovrid_client::client::OwnCharacter& own, const HuntTarget& target,
                                std::uint8_t reach);

}  // namespace ovrid_gui::hunt

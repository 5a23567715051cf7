#pragma once
// Where a shot in one of the eight directions lands: on the nearest fitting entity within 9.5
// tiles and about 37 degrees of the direction, else 9 tiles out. Who fits depends on who shoots.

#include <cstdint>
#include <span>

#include "casts/place.hpp"
#include "ovrid_client/world/view_records.hpp"
#include "view/motion.hpp"

namespace ovrid_gui::combat {

using casts::TilePoint;
using ovrid_client::ObjectId;

struct ShotTarget {
  bool found = false;
  ObjectId id = 0;  // when found
  TilePoint at;
  friend bool operator==(const ShotTarget&, const ShotTarget&) = default;
};

// The own character as a target: usable when it exists, lives and its drawn point is known.
struct OwnCandidate {
  bool usable = false;
  ObjectId id = 0;
  TilePoint at;
};

// A creature someone summoned: listed with the summons and carrying an owner name.
[[nodiscard]] bool is_summoned(const ovrid_client::world::Monster& monster);

// A summoned creature shoots at the monsters that are neither NPCs nor summoned.
[[nodiscard]] ShotTarget shot_target_for_summon(TilePoint from, std::uint8_t direction,
                                                std::span<const ovrid_client::world::Monster> monsters,
                                                const view::Motions& motions);

// A hostile monster shoots at summoned creatures, then players, then the own character.
[[nodiscard]] ShotTarget shot_target_for_monster(TilePoint from, std::uint8_t direction, const OwnCandidate& own,
                                                 std::span<const ovrid_client::world::Monster> monsters,
                                                 std::span<const ovrid_client::world::Player> players,
                                                 const view::Motions& motions);

// A player shoots at monsters that are neither NPCs nor summoned, then the other players, then
// the own character.
[[nodiscard]] ShotTarget shot_target_for_player(TilePoint from, std::uint8_t direction, const OwnCandidate& own,
                                                std::span<const ovrid_client::world::Monster> monsters,
                                                std::span<const ovrid_client::world::Player> players,
                                                ObjectId shooter, const view::Motions& motions);

}  // namespace ovrid_gui::combat

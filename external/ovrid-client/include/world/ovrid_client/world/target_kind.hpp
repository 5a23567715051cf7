#pragma once
// What a chosen target is: the hunt and a click both choose among players and monsters.

#include <cstdint>

namespace ovrid_client::world {

enum class TargetKind : std::uint8_t { Player, Monster };

}  // namespace ovrid_client::world

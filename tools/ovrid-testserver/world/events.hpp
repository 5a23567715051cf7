#pragma once
// The event a character takes part in hears of each kill: the Square ends when its monsters are
// dead, the Castle opens its gate and ends with the statue.

#include "world/world.hpp"

namespace ovrid_testserver {

[[nodiscard]] Frames after_kill(World& world, const Figure& dead);

}  // namespace ovrid_testserver

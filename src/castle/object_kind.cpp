/*
 * Sorts monster classes into kinds by searching a table whose row number is the kind, then testing
 * the few classes outside it.
 */
#include "castle/object_kind.hpp"

#include <algorithm>
#include <array>

namespace ovrid_gui::castle {
namespace {

// The classes of each monster rank, one per castle.
constexpr std::array<std::array<std::uint16_t, 7>, 6> RANKS{{
    {84, 90, 96, 113, 119, 125, 138},
    {85, 91, 97, 114, 120, 126, 139},
    {86, 92, 98, 115, 121, 127, 140},
    {87, 93, 99, 116, 122, 128, 141},
    {88, 94, 111, 117, 123, 129, 142},
    {89, 95, 112, 118, 124, 130, 143},
}};

}  // namespace

// Class 111 stands in row 4, so it is kind 4; its column, the third castle, does not affect the
// result. The classes tested after the loop are absent from the table.
std::uint8_t object_kind(std::uint16_t monster_class) {
  for (std::size_t kind = 0; kind < RANKS.size(); ++kind) {
    if (std::ranges::find(RANKS[kind], monster_class) != RANKS[kind].end()) return static_cast<std::uint8_t>(kind);
  }
  if (monster_class == 131) return GATE_KIND;
  if (monster_class >= 132 && monster_class <= 134) return STATUE_KIND;
  return NO_CASTLE_KIND;
}

}  // namespace ovrid_gui::castle

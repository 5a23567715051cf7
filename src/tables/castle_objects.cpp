/*
 * Sorts monster class numbers into castle ranks, the gate and the statues. The ranks come from a
 * table because their numbers are not evenly spaced: the third castle jumps from 99 at rank 3 to
 * 111 at rank 4. The gate and statue numbers, 131 to 134, stand in no row of it.
 */
#include "tables/castle_objects.hpp"

#include <array>

namespace ovrid_gui::castle {
namespace {

constexpr std::size_t castle_count = 7;
// One row per rank, one column per castle.
constexpr std::array<std::array<std::uint16_t, castle_count>, 6> ranks{{
    {84, 90, 96, 113, 119, 125, 138},
    {85, 91, 97, 114, 120, 126, 139},
    {86, 92, 98, 115, 121, 127, 140},
    {87, 93, 99, 116, 122, 128, 141},
    {88, 94, 111, 117, 123, 129, 142},
    {89, 95, 112, 118, 124, 130, 143},
}};
constexpr std::uint16_t gate_class = 131;
constexpr std::uint16_t first_statue = 132;
constexpr std::uint16_t last_statue = 134;

}  // namespace

std::uint8_t object_kind(std::uint16_t monster_class) {
  for (std::size_t rank = 0; rank < ranks.size(); ++rank) {
    for (std::uint16_t member : ranks[rank]) {
      // The row alone decides and the castle is lost: 84 and 138 both give 0, and 112 gives 5.
      if (member == monster_class) return static_cast<std::uint8_t>(rank);
    }
  }
  if (monster_class == gate_class) return GATE_KIND;
  if (monster_class >= first_statue && monster_class <= last_statue) return STATUE_KIND;
  return NOT_IN_CASTLE;
}

}  // namespace ovrid_gui::castle

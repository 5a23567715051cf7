// The Castle's objects by monster class.

#include <gtest/gtest.h>

#include "tables/castle_objects.hpp"

namespace ovrid_gui::castle {
namespace {

TEST(ObjectKind, SixRanksTheGateAndTheStatues) {
  // The first and last sets appear in full, 84 to 89 and 138 to 143 for ranks 0 to 5. The classes
  // 83, 135 and 144 lie just outside the castle's ranges and give 255.
  const std::pair<std::uint16_t, std::uint8_t> cases[] = {
      {84, 0},  {138, 0}, {85, 1},  {139, 1}, {86, 2},  {140, 2}, {87, 3},   {141, 3},  {88, 4},   {111, 4}, {142, 4},
      {89, 5},  {112, 5}, {143, 5}, {131, 6}, {132, 7}, {134, 7}, {83, 255}, {100, 255}, {135, 255}, {144, 255},
      {0, 255},
  };
  for (const auto& [monster_class, kind] : cases) EXPECT_EQ(object_kind(monster_class), kind) << monster_class;
}

}  // namespace
}  // namespace ovrid_gui::castle

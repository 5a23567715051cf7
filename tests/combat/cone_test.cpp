// The cone of an attack in one of eight directions: its reach and angle, and the nearest entity
// within it.

#include <gtest/gtest.h>

#include <optional>

#include "combat/cone.hpp"

namespace ovrid_gui::combat {
namespace {

using ovrid_client::ObjectId;

TEST(Cone, ReachesFromHalfATileToTheRangeWithinAboutThirtySevenDegrees) {
  // An origin, a direction and a range of 9. The range allows half a tile more, so x reaches 19.5.
  const Cone cone{{10, 10}, {1, 0}, 9};
  struct Row {
    const char* name;
    TilePoint at;
    bool inside;
  };
  // The row at 36 degrees has the offset (4, 2.9), whose cosine against the direction is 4 / 4.94
  // = 0.81. At 45 degrees the cosine is 0.71 and misses.
  const Row rows[] = {
      {"half a tile away", {10.5f, 10}, false},
      {"just beyond half a tile", {10.51f, 10}, true},
      {"range plus a half", {19.5f, 10}, true},
      {"beyond", {19.51f, 10}, false},
      {"36 degrees off", {14, 12.9f}, true},
      {"45 degrees off", {13, 13}, false},
      {"behind", {7, 10}, false},
  };
  for (const Row& row : rows) EXPECT_EQ(in_cone(cone, 5, row.at).has_value(), row.inside) << row.name;

  Motions motions{{1, {{13, 10}, {}, 13, 10}}, {2, {{12, 10}, {}, 12, 10}}, {3, {{12, 10}, {}, 12, 10}}};
  std::optional<ConeHit> best;
  // Each call gets the best hit so far and returns it unless the new entity is strictly nearer.
  // Entity 3 shares the point of entity 2 and so cannot replace it, and entity 4 has no motion and
  // changes nothing.
  for (ObjectId id : {1, 2, 3, 4}) best = nearest_in_cone(motions, cone, best, static_cast<ObjectId>(id));
  ASSERT_TRUE(best);
  EXPECT_EQ(best->id, 2) << "the nearer, and the first of equally near";
  EXPECT_EQ(best->distance, 2.0f);
}

}  // namespace
}  // namespace ovrid_gui::combat

/*
 * Checks where a cast lands, given the caster's point, the skill number and a target that is a
 * tile or an entity. A tile target is used as it is unless the caster stands on it, in which case
 * the cast is thrown forward by the skill's range. An entity target takes its point from the drawn
 * motions, or from the separate own point when the caster aims at the own character, and gives no
 * place when that point is missing or is the caster's own.
 */
#include "combat/cast_place.hpp"

#include <gtest/gtest.h>

#include "ovrid_client/data/skills.hpp"

namespace ovrid_gui::combat {
namespace {

using casts::PlaceTag;
using TileTarget = ovrid_client::client::ClientEvent::TileTarget;

constexpr std::uint8_t UNKNOWN_SKILL = 200;

TEST(CastPlace, TileUnderTheCasterIsThrownForward) {
  // At y 10.9 the caster still counts as on tile (10, 10). The throw starts from the caster's
  // exact point, not from the tile, hence 9.9. At 11.0 the tile itself is used.
  const Place near = cast_place_at({10.0f, 10.9f}, UNKNOWN_SKILL, TileTarget{10, 10, 0}, std::nullopt);
  EXPECT_EQ(near.tag, PlaceTag::Point);
  EXPECT_FLOAT_EQ(near.x, 10.0f);
  EXPECT_FLOAT_EQ(near.y, 9.9f);  // one tile towards -y

  const Place far = cast_place_at({10.0f, 11.0f}, UNKNOWN_SKILL, TileTarget{10, 10, 0}, std::nullopt);
  EXPECT_EQ(far, Place::point({10.0f, 10.0f}));

  // A quarter turn is 63.75 of 255: along +x.
  const Place quarter = cast_place_at({10.0f, 10.0f}, UNKNOWN_SKILL, TileTarget{10, 10, 64}, std::nullopt);
  // Direction 64 is slightly past the quarter turn, so y ends about 0.006 off 10 and needs the
  // wider tolerance.
  EXPECT_NEAR(quarter.x, 11.0f, 0.01f);
  EXPECT_NEAR(quarter.y, 10.0f, 0.03f);
}

TEST(CastPlace, ThrowReachIsTheSkillsRange) {
  const auto* info = ovrid_client::data::SkillInfo::by_number(4);
  ASSERT_NE(info, nullptr);
  const Place thrown = cast_place_at({10.0f, 10.0f}, 4, TileTarget{10, 10, 0}, std::nullopt);
  EXPECT_FLOAT_EQ(thrown.y, 10.0f - static_cast<float>(info->range));
}

TEST(CastPlace, EntityTargetFollowsTheEntityUnlessItStandsOnTheCaster) {
  const view::Motions motions{{7, view::Motion{.point = {3.0f, 4.0f}, .direction = {}}}};
  EXPECT_EQ(cast_place({1, 1}, 4, ObjectId{7}, 2, TilePoint{9, 9}, motions), Place::on_entity(7, {3.0f, 4.0f}));
  // Id 2 is the own character, so its point comes from the own point and not from the motions,
  // which do not hold it.
  EXPECT_EQ(cast_place({1, 1}, 4, ObjectId{2}, 2, TilePoint{9, 9}, motions), Place::on_entity(2, {9, 9}));
  EXPECT_EQ(cast_place({1, 1}, 4, ObjectId{2}, 2, std::nullopt, motions), Place::none());
  EXPECT_EQ(cast_place({1, 1}, 4, ObjectId{8}, 2, TilePoint{9, 9}, motions), Place::none());
  // Entity 7 is drawn exactly on the caster, so there is no place. Half a tile of distance, as in
  // the next case, is enough to give one.
  EXPECT_EQ(cast_place({3, 4}, 4, ObjectId{7}, std::nullopt, std::nullopt, motions), Place::none());
  EXPECT_EQ(cast_place_at({3, 4}, 4, ObjectId{7}, TilePoint{3, 4.5f}), Place::on_entity(7, {3, 4.5f}));
}

}  // namespace
}  // namespace ovrid_gui::combat

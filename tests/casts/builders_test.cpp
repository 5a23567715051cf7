// The effect builders, each at the moments where its drawing changes.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "casts/arrows.hpp"
#include "casts/beams.hpp"
#include "casts/dragon_wave.hpp"
#include "casts/effect_shapes.hpp"
#include "casts/fire.hpp"
#include "casts/flame.hpp"
#include "casts/flame_ring.hpp"
#include "casts/halos.hpp"
#include "casts/ice.hpp"
#include "casts/impact.hpp"
#include "casts/bolt.hpp"
#include "casts/palm_thunder.hpp"
#include "casts/sky_fall.hpp"
#include "casts/sparkles.hpp"
#include "casts/support_aura.hpp"
#include "casts/sword_strokes.hpp"
#include "casts/thunder.hpp"
#include "casts/tornado.hpp"
#include "casts/wind_lance.hpp"
#include "casts/cell_checks.hpp"

namespace ovrid_gui::casts {
namespace {

using paint::argb;
using testing::all_front;
using testing::cell_at;
using testing::count_of;
using testing::drawn;

// A target well away from the caster.
constexpr float DX = 64, DY = 24;

TEST(FlamePieces, BallIsACoreInARimWithFourSparksFivePointsOut) {
  const auto ball = drawn([](EffectCells& c) { flame_ball(c, 10, 20, 0, true); });
  EXPECT_EQ(count_of(ball, FIRE_WHITE), 4u);
  EXPECT_EQ(count_of(ball, FIRE_ORANGE), 8u);
  EXPECT_GE(count_of(ball, FIRE_RED), 1u);
  EXPECT_LE(count_of(ball, FIRE_RED), 4u);
  EXPECT_TRUE(all_front(ball, true));
  for (const Point core : {Point{10, 20}, Point{12, 20}, Point{10, 18}, Point{12, 18}})
    EXPECT_EQ(cell_at(ball, core.x, core.y)->colour, FIRE_WHITE);
  for (const Cell& cell : ball) {
    if (cell.colour != FIRE_RED) continue;
    // A spark's cell lies within a cell's reach of the circle of 5 around (11, 19).
    EXPECT_NEAR(std::hypot(cell.x - 11, cell.y - 19), 5.0f, 1.5f);
  }

  // The ball drawn first keeps every contested cell, sparks included.
  const auto both = drawn([](EffectCells& c) {
    flame_ball(c, 10, 20, 0, true);
    flame_ball(c, 12, 20, 9, false);
  });
  for (const Cell& cell : ball) EXPECT_EQ(*cell_at(both, cell.x, cell.y), cell);
}

TEST(FlamePieces, ColumnRowsFlanksAndEmber) {
  // seed 0 and 37 t = pi/2: a flicker of exactly 1.
  const float t = HALF_PI / 37.0f;
  const auto column = [t](float u, float height, std::uint32_t seed, float fade) {
    return drawn([=](EffectCells& c) { flame_column(c, {0, 0, seed, 0, height}, u, t, fade, false); });
  };
  EXPECT_TRUE(column(-0.01f, 8, 0, 1).empty());
  EXPECT_TRUE(column(1.0f, 8, 0, 1).empty());
  EXPECT_TRUE(column(0.0f, 8, 0, 1).empty());     // no rows yet, and no ember either
  EXPECT_TRUE(column(0.5f, 0.4f, 0, 1).empty());  // rounds to 0 rows
  EXPECT_TRUE(column(0.5f, 8, 0, 0).empty());

  // u = 0.15: half risen, 4 of 8 rows; three wide below 60 % of the height.
  const auto young = column(0.15f, 8, 0, 1);
  EXPECT_EQ(young.size(), 4u + 6u + 1u);

  // 10 rows: white centres on rows 0-2, orange 3-6, red 7-9; flanks on rows 0-5.
  const auto full = column(0.5f, 10, 0, 1);
  for (int row = 0; row < 10; ++row) {
    const float y = -2.0f * static_cast<float>(row);
    const Colour centre = row <= 2 ? FIRE_WHITE : row <= 6 ? FIRE_ORANGE : FIRE_RED;
    EXPECT_EQ(cell_at(full, 0, y)->colour, centre) << row;
    EXPECT_EQ(cell_at(full, -2, y) != nullptr, row <= 5) << row;
    EXPECT_EQ(cell_at(full, 2, y) != nullptr, row <= 5) << row;
  }
  EXPECT_EQ(cell_at(full, 2, 0)->colour, FIRE_ORANGE);
  EXPECT_EQ(cell_at(full, 2, -8)->colour, FIRE_RED);

  // The ember hops 1 + k rows above the tip, k = (seed + floor(30 t)) mod 3 with floor(30 t) = 1,
  // and steps aside only on the middle row: left for an even seed, right for an odd one.
  struct EmberCase {
    std::uint32_t seed;
    float x;
    int rows_above;
  };
  for (const EmberCase& c : {EmberCase{0, -2, 2}, EmberCase{3, 2, 2}, EmberCase{1, 0, 3}, EmberCase{2, 0, 1}}) {
    const auto cells = drawn([&](EffectCells& canvas) { flame_column(canvas, {0, 0, c.seed, 0, 10}, 0.5f, t, 1, false); });
    const auto rows = std::ranges::count_if(cells, [](const Cell& cell) { return cell.x == 0 && cell.colour != FIRE_EMBER; });
    const auto ember = std::ranges::find(cells, FIRE_EMBER, &Cell::colour);
    ASSERT_NE(ember, cells.end()) << c.seed;
    EXPECT_EQ(ember->x, c.x) << c.seed;
    EXPECT_EQ(ember->y, -2.0f * static_cast<float>(rows + c.rows_above)) << c.seed;
  }
}

TEST(FlameRing, BallsOpenOrbitBurstAndGo) {
  // At the start the six balls sit on one another at (-1, -5), without trails.
  const auto start = drawn([](EffectCells& c) { flame_ring(c, 0.3f, 0.0f); });
  EXPECT_EQ(count_of(start, FIRE_WHITE), 4u);
  // The core points -1 and 1, -5 and -7 round away from zero into the cells at -2 and 2, -6 and -8.
  for (const Point core : {Point{-2, -6}, Point{2, -6}, Point{-2, -8}, Point{2, -8}}) {
    ASSERT_NE(cell_at(start, core.x, core.y), nullptr);
    EXPECT_EQ(cell_at(start, core.x, core.y)->colour, FIRE_WHITE);
  }
  EXPECT_TRUE(std::ranges::all_of(start, [](const Cell& cell) {
    return cell.colour == FIRE_WHITE || cell.colour == FIRE_ORANGE || cell.colour == FIRE_RED;
  }));

  // From 0.8 the balls burst; from 0.85 their centres no longer flash.
  const auto flash = faded(FIRE_WHITE, 1.0f - (0.82f - 0.8f) / 0.2f);
  EXPECT_GT(count_of(drawn([](EffectCells& c) { flame_ring(c, 0.3f, 0.82f); }), flash), 0u);
  EXPECT_EQ(count_of(drawn([](EffectCells& c) { flame_ring(c, 0.3f, 0.79f); }), FIRE_WHITE), 4u * 6u);
  const auto late = drawn([](EffectCells& c) { flame_ring(c, 0.3f, 0.86f); });
  const Colour late_flash = faded(FIRE_WHITE, 1.0f - (0.86f - 0.8f) / 0.2f);
  EXPECT_EQ(count_of(late, late_flash), 0u);
  EXPECT_FALSE(late.empty());
  EXPECT_TRUE(drawn([](EffectCells& c) { flame_ring(c, 0.3f, 1.0f); }).empty());
}

TEST(FlameChain, FliesStrikesAndBranches) {
  // The flight: one ball 80 % of the way, on an arc above the line.
  const auto flying = drawn([](EffectCells& c) { flame_chain(c, 100, 0, 0.2f); });
  EXPECT_EQ(count_of(flying, FIRE_WHITE), 4u);
  for (const Cell& cell : flying) EXPECT_NEAR(cell.x, 81, 6);

  // The impact: the ball at the target and the ring of ten around it, then the chain.
  const auto impact = drawn([](EffectCells& c) { flame_chain(c, 100, 0, 0.3f); });
  EXPECT_NE(cell_at(impact, 100, -6), nullptr);
  EXPECT_GT(count_of(impact, FIRE_ORANGE), 8u);

  // Columns rise at the branch ends only once the branches are full grown (v = 0.25).
  const auto column_tips = [](float t) {
    const float q = 1.0f - (t - 0.25f) / 0.75f;
    return count_of(drawn([t](EffectCells& c) { flame_chain(c, 100, 0, t); }), faded(FIRE_EMBER, q));
  };
  EXPECT_EQ(column_tips(0.43f), 0u);
  EXPECT_GT(column_tips(0.45f), 0u);
  EXPECT_TRUE(drawn([](EffectCells& c) { flame_chain(c, 100, 0, 1.0f); }).empty());
}

TEST(FlameChain, LitSegmentsAlternateWithTheSeed) {
  // Progress 0.75 has seed 15 (odd: segments 1, 3, 5), 0.8 seed 16 (even: 0, 2, 4). The chain lies
  // level with the target, so its cells near the target are those of segment 0.
  const auto near_target = [](float t) {
    const auto cells = drawn([t](EffectCells& c) { flame_chain(c, 0, 0, t); });
    return std::ranges::count_if(cells, [](const Cell& cell) { return !cell.front && std::hypot(cell.x, cell.y) <= 2.0f; });
  };
  EXPECT_EQ(near_target(0.75f), 0);
  EXPECT_GT(near_target(0.8f), 0);
}

TEST(Sparkles, ArrivalTeleportAndPoison) {
  EXPECT_TRUE(drawn([](EffectCells& c) { arrival(c, 0.0f); }).empty());
  EXPECT_TRUE(drawn([](EffectCells& c) { arrival(c, 1.0f); }).empty());
  EXPECT_FALSE(drawn([](EffectCells& c) { arrival(c, 0.5f); }).empty());

  // The teleport starts with its ring alone, 21.2 points out.
  const auto teleport_start = drawn([](EffectCells& c) { teleport(c, 0.0f); });
  ASSERT_FALSE(teleport_start.empty());
  EXPECT_EQ(count_of(teleport_start, argb(0xCC5A8DC6)), teleport_start.size());
  EXPECT_EQ(teleport_start.front().x, 22.0f);
  EXPECT_TRUE(all_front(teleport_start, false));

  EXPECT_TRUE(drawn([](EffectCells& c) { poison_cloud(c, DX, DY, 1.0f); }).empty());
  // The wisps' arms show once the cloud has spread past half (4 t > 0.2929).
  const auto arms = [](float t) {
    const auto cells = drawn([t](EffectCells& c) { poison_cloud(c, 0, 0, t); });
    return cells.size() - count_of(cells, argb(0xFFB8F070));
  };
  EXPECT_EQ(arms(0.07f), 0u);
  EXPECT_GT(arms(0.08f), 0u);
}

TEST(DragonWave, HeadsRiseOnTheCasterAndSpiralOut) {
  const Colour head = argb(0xFFE8D8FF);
  const auto start = drawn([](EffectCells& c) { dragon_wave(c, 0.7f, 0.0f); });
  for (const Cell& cell : start) {
    if (cell.colour == head) {
      EXPECT_EQ(cell.x, 0.0f);
    }
  }
  EXPECT_GE(count_of(start, head), 1u);
  // The purple ring at radius 6: its right-most point.
  EXPECT_EQ(cell_at(start, 6, 0)->colour, argb(0xFF602898));
  EXPECT_TRUE(drawn([](EffectCells& c) { dragon_wave(c, 0.7f, 1.0f); }).empty());
}

TEST(NovaRelease, SizeGrowsWithTheLevel) {
  const Colour white = argb(0xFFFFF8D8);
  // At the release (t = 0.3) the star and its centre; arms of 3 cells at level 0, 6 at level 12.
  const auto star = [](std::uint8_t level, float t) {
    return drawn([=](EffectCells& c) { nova_release(c, level, t); });
  };
  EXPECT_EQ(count_of(star(0, 0.3f), white), 8u * 3u + 1u);
  EXPECT_EQ(count_of(star(12, 0.3f), white), 8u * 6u + 1u);
  EXPECT_EQ(count_of(star(12, 0.39f), white), 0u);  // p past 0.12

  // A burst of 20 + 3 L particles, and the third ring only for a charged nova.
  const auto burst = [&](std::uint8_t level) {
    const float pc = (0.5f - 0.3f) / 0.7f;
    const Colour pale = rgb(255.0f - 7.0f * pc, 248.0f - 56.0f * pc, 216.0f - 152.0f * pc);
    const auto cells = star(level, 0.5f);
    return std::ranges::count_if(cells, [&](const Cell& c) { return c.colour == pale && !(c.y == 0 || (c.y == -6 && c.x == 0)); });
  };
  EXPECT_GT(burst(12), burst(0));
  EXPECT_EQ(star(200, 0.5f), star(12, 0.5f));
  EXPECT_NE(star(0, 0.6f).size(), star(1, 0.6f).size());
  EXPECT_TRUE(star(5, 1.0f).empty());
}

TEST(Tornado, TravelsFromNearTheCasterToTheTarget) {
  const auto foot_of = [&](float angle, float dx, float dy, float t) {
    const auto cells = drawn([=](EffectCells& c) { tornado(c, angle, dx, dy, t); });
    // The foot ring fades with the funnel's end.
    const Colour ring = faded(argb(0xFFA8A090), 0.6f * clamp01((3.2f - 3.2f * t) / 0.45f));
    float sum_x = 0, sum_y = 0;
    int n = 0;
    for (const Cell& cell : cells) {
      if (cell.colour != ring) continue;
      sum_x += cell.x;
      sum_y += cell.y;
      ++n;
    }
    return n == 0 ? Point{999, 999} : Point{sum_x / static_cast<float>(n), sum_y / static_cast<float>(n)};
  };
  // At the start only debris and the foot ring, 12.8 points out.
  const auto start = drawn([](EffectCells& c) { tornado(c, 0, 0, 0, 0); });
  EXPECT_LE(start.size(), 18u);
  EXPECT_NEAR(foot_of(0, 0, 0, 0).x, 12.8f, 1.5f);
  // Without a target it runs 67.2 points along the angle; with one it stops 12.8 short... of where
  // it started, that is at the target.
  EXPECT_NEAR(foot_of(0, 0, 0, 0.9f).x, 80.0f, 1.5f);
  EXPECT_NEAR(foot_of(0, 100, 0, 0.9f).x, 100.0f, 1.5f);
  EXPECT_NEAR(foot_of(0, 0, 10, 0.9f).y, 12.8f, 1.5f);  // 10 away: it stays 12.8 out
  EXPECT_TRUE(drawn([](EffectCells& c) { tornado(c, 0, 100, 0, 1.0f); }).empty());
}

// Directed effects follow the target, or the angle when the target is nearer than 2 points.
TEST(DirectedEffects, ANearTargetFallsBackToTheAngle) {
  using Build = void (*)(EffectCells&, float angle, float dx, float dy, float t);
  const Build builds[] = {
      [](EffectCells& c, float a, float dx, float dy, float t) { sword_stroke(c, 0, a, dx, dy, t); },
      [](EffectCells& c, float a, float dx, float dy, float t) { sword_stroke(c, 1, a, dx, dy, t); },
      [](EffectCells& c, float a, float dx, float dy, float t) { sword_stroke(c, 2, a, dx, dy, t); },
      [](EffectCells& c, float a, float dx, float dy, float t) { sword_stroke(c, 3, a, dx, dy, t); },
      [](EffectCells& c, float a, float dx, float dy, float t) { sword_stroke(c, 4, a, dx, dy, t); },
      [](EffectCells& c, float a, float dx, float dy, float t) { sword_stroke(c, 5, a, dx, dy, t); },
      [](EffectCells& c, float a, float dx, float dy, float t) { wind_lance(c, a, dx, dy, t); },
      [](EffectCells& c, float a, float dx, float dy, float t) { holy_aurora(c, a, dx, dy, t); },
  };
  for (std::size_t i = 0; i < std::size(builds); ++i) {
    for (const float t : {0.1f, 0.3f, 0.5f}) {
      const auto by_angle = drawn([&](EffectCells& c) { builds[i](c, 0.0f, 1.0f, 1.0f, t); });
      const auto by_target = drawn([&](EffectCells& c) { builds[i](c, 2.0f, 100.0f, 0.0f, t); });
      EXPECT_FALSE(by_angle.empty()) << i << " at " << t;
      EXPECT_EQ(by_angle, by_target) << i << " at " << t;
    }
  }
}

TEST(SwordStrokes, VariantsStartFadeAndStop) {
  for (std::uint8_t variant = 0; variant < 6; ++variant) {
    EXPECT_TRUE(drawn([=](EffectCells& c) { sword_stroke(c, variant, 0, DX, DY, 1.0f); }).empty()) << int{variant};
  }
  EXPECT_TRUE(drawn([](EffectCells& c) { sword_stroke(c, 6, 0, DX, DY, 0.5f); }).empty());

  // The overhead swing starts with its blade leaning back over the caster and kicks up dust at the
  // end; the thrust flashes its tip only from 0.2.
  const auto swing = drawn([](EffectCells& c) { sword_stroke(c, 0, 0, 100, 0, 0.0f); });
  EXPECT_TRUE(std::ranges::all_of(swing, [](const Cell& cell) { return cell.y < -6 && cell.x <= 0; }));
  const Colour dust = faded(argb(0xFFC8B898), 1.0f - (0.5f - 0.44f) / 0.56f);
  EXPECT_EQ(count_of(drawn([](EffectCells& c) { sword_stroke(c, 0, 0, 100, 0, 0.44f); }), faded(argb(0xFFC8B898), 1)), 0u);
  EXPECT_GT(count_of(drawn([](EffectCells& c) { sword_stroke(c, 0, 0, 100, 0, 0.5f); }), dust), 0u);

  const auto edge_glow = [](float t) {
    const auto cells = drawn([t](EffectCells& c) { sword_stroke(c, 1, 0, 100, 0, t); });
    const float reach = 38.08f * ease_out(std::min(t / 0.35f, 1.0f));
    return cell_at(cells, 2.0f * std::round(reach / 2.0f) + 2.0f, -6.0f);
  };
  EXPECT_EQ(edge_glow(0.15f), nullptr);
  EXPECT_NE(edge_glow(0.25f), nullptr);

  // The cross draws its second stroke from 0.2 and its flash from 0.45.
  const auto cross = [](float t) { return drawn([t](EffectCells& c) { sword_stroke(c, 4, 0, 100, 0, t); }); };
  const auto first_only = cross(0.1f);
  EXPECT_TRUE(std::ranges::all_of(first_only, [](const Cell& cell) {
    // The first stroke runs from the upper left of the centre (22.4, -6) toward the lower right.
    return (cell.x - 22.4f) - (cell.y + 6.0f) < 6.0f && (cell.x - 22.4f) - (cell.y + 6.0f) > -6.0f;
  }));
  EXPECT_EQ(count_of(cross(0.44f), argb(0xFFF8E870)), 0u);
  // Its ring widens from the crossing, where the strokes keep their cells, and is gone at 0.7.
  EXPECT_GT(count_of(cross(0.65f), faded(argb(0xFFF8E870), 1.0f - 4.0f * (0.65f - 0.45f))), 0u);
  EXPECT_EQ(count_of(cross(0.7f), faded(argb(0xFFF8E870), 1.0f - 4.0f * (0.7f - 0.45f))), 0u);

  // The horizontal whirl's cells on the near side of the caster are in front of it.
  for (const Cell& cell : drawn([](EffectCells& c) { sword_stroke(c, 3, 0, 100, 0, 0.3f); })) {
    EXPECT_EQ(cell.front, cell.y + 6.0f > 0.0f || (cell.y + 6.0f > -3.0f && cell.front)) << cell.x << ", " << cell.y;
  }
}

TEST(WindLance, GathersThenShootsAlongTheFacing) {
  // Facing down the lance is in front of the figures; facing up behind them.
  const auto lance = [](float angle) { return drawn([=](EffectCells& c) { wind_lance(c, angle, 0, 0, 0.5f); }); };
  const auto down = lance(HALF_PI);
  const auto up = lance(-HALF_PI);
  ASSERT_FALSE(down.empty());
  EXPECT_TRUE(all_front(down, true));
  EXPECT_TRUE(all_front(up, false));
  // Before 0.28 only the gathering: nothing reaches further than its ring.
  for (const Cell& cell : drawn([](EffectCells& c) { wind_lance(c, 0, 0, 0, 0.27f); })) EXPECT_LT(cell.x, 14.0f);
  const auto shot = drawn([](EffectCells& c) { wind_lance(c, 0, 0, 0, 0.28f); });
  EXPECT_TRUE(std::ranges::any_of(shot, [](const Cell& cell) { return cell.x >= 14.0f; }));
  EXPECT_TRUE(drawn([](EffectCells& c) { wind_lance(c, 0, 0, 0, 1.0f); }).empty());
}

TEST(Ice, ShardsSpikesAndShatter) {
  EXPECT_TRUE(drawn([](EffectCells& c) { ice_spikes(c, 0, 0, 0, 0.3f); }).empty());
  const auto grown = drawn([](EffectCells& c) { ice_spikes(c, 0, 0, 1, 0.3f); });
  EXPECT_GE(grown.size(), 9u * 4u - 4u);
  EXPECT_LE(grown.size(), 9u * 8u);

  // The burst begins as 18 fragments 2 points above the spikes' ring and ends with nothing.
  const auto burst = drawn([](EffectCells& c) { ice_shatter(c, 0, 0, 0); });
  for (const Cell& cell : burst) EXPECT_NEAR(std::hypot(cell.x, 2.0f * (cell.y + 2.0f)), 8.8f, 3.0f);
  EXPECT_TRUE(drawn([](EffectCells& c) { ice_shatter(c, 0, 0, 1); }).empty());

  // At 0.75 the seal shows the burst alone; shards and spikes overlap from 0.15 to 0.25.
  EXPECT_EQ(drawn([](EffectCells& c) { ice_seal(c, DX, DY, 0.75f); }),
            drawn([](EffectCells& c) { ice_shatter(c, DX, DY, 0); }));
  const auto both = drawn([](EffectCells& c) { ice_seal(c, DX, DY, 0.2f); });
  const auto shards = drawn([](EffectCells& c) { ice_seal(c, DX, DY, 0.1f); });
  EXPECT_GT(both.size(), 8u * 3u - 6u);
  EXPECT_EQ(count_of(shards, ICE_WHITE) + count_of(shards, ICE_LIGHT) + count_of(shards, ICE_BLUE), shards.size());
}

TEST(Thunder, FlashStrikesAndWhirl) {
  // At the start the flash's cross alone: sparks and rays all fall on its middle cell.
  EXPECT_EQ(drawn([](EffectCells& c) { thunder_flash(c, 0.0f); }).size(), 9u);
  EXPECT_EQ(count_of(drawn([](EffectCells& c) { thunder_flash(c, 0.2f); }), argb(0xFFFFF8D0)), 0u);

  // Strike n lives from 0.07 n to 0.07 n + 0.45: the last one ends at 0.87.
  EXPECT_FALSE(drawn([](EffectCells& c) { holy_aurora(c, 0, DX, DY, 0.86f); }).empty());
  EXPECT_TRUE(drawn([](EffectCells& c) { holy_aurora(c, 0, DX, DY, 0.88f); }).empty());
  // A strike on or above the caster's line draws its bolt behind the figures.
  const auto above = drawn([](EffectCells& c) { holy_aurora(c, 0, 100, -200, 0.1f); });
  EXPECT_TRUE(all_front(above, false));

  // The whirl: the blade along the angle at the start, two sparks in one cell, no ring yet.
  const auto start = drawn([](EffectCells& c) { thunder_whirl(c, 0, 0.0f); });
  EXPECT_EQ(count_of(start, argb(0xFFF8E870)), 3u);
  EXPECT_EQ(cell_at(start, 26, -6)->colour, argb(0xFFF8FCFF));
  EXPECT_TRUE(drawn([](EffectCells& c) { thunder_whirl(c, 0, 1.0f); }).empty());
  EXPECT_EQ(whirl_sweep(1.0f, 1.0f), 1.0f + 7.853982f);
}

TEST(Lightning, BoltSegmentsEndsAndRepeats) {
  EXPECT_EQ(lightning::segment_count(20), 3u);
  EXPECT_EQ(lightning::segment_count(42), 4u);
  EXPECT_EQ(lightning::segment_count(60), 5u);
  EXPECT_TRUE(drawn([](EffectCells& c) { lightning::bolt(c, 0, 0, 1.5f, 0, 1, 1, true); }).empty());

  const auto bolt_of = [](std::uint32_t seed) {
    return drawn([=](EffectCells& c) { lightning::bolt(c, 0, 0, 90, 40, seed, 1, true); });
  };
  const Colour core = argb(0xFFF8FCFF);
  for (const std::uint32_t seed : {0u, 1u, 77u}) {
    const auto cells = bolt_of(seed);
    EXPECT_EQ(cell_at(cells, 0, 0)->colour, core);
    EXPECT_EQ(cell_at(cells, 90, 40)->colour, core);
    EXPECT_GT(count_of(cells, argb(0xFF5868F0)), 0u);
  }
  EXPECT_EQ(bolt_of(5), bolt_of(5));
  EXPECT_NE(bolt_of(5), bolt_of(6));

  EXPECT_TRUE(drawn([](EffectCells& c) { palm_thunder(c, 1, 1, 0.1f); }).empty());
  // The colour at the hand, read while the drawing still exists.
  const auto hand = [](float t) -> std::optional<Colour> {
    const auto cells = drawn([t](EffectCells& c) { palm_thunder(c, DX, DY, t); });
    const Cell* cell = cell_at(cells, 2, -6);
    return cell ? std::optional{cell->colour} : std::nullopt;
  };
  EXPECT_EQ(hand(0.1f), argb(0xFF90C8FF));
  EXPECT_NE(hand(0.5f), argb(0xFF90C8FF));
  EXPECT_TRUE(drawn([](EffectCells& c) { palm_thunder(c, DX, DY, 1.0f); }).empty());
}

TEST(SkyFall, RockLandsAndDropsBurst) {
  // The rock starts 32 left of and 96 above the target, 21 cells without the four corners.
  const auto start = drawn([](EffectCells& c) { meteorite(c, 100, 100, 0.0f); });
  const auto in_rock = std::ranges::count_if(start, [](const Cell& cell) {
    return std::fabs(cell.x - 68) <= 4 && std::fabs(cell.y - 4) <= 4;
  });
  EXPECT_EQ(in_rock, 21);
  for (const Point corner : {Point{64, 0}, Point{72, 0}, Point{64, 8}, Point{72, 8}}) {
    const Cell* at = cell_at(start, corner.x, corner.y);
    EXPECT_TRUE(at == nullptr || at->colour != argb(0xFF583828));
  }
  EXPECT_TRUE(all_front(start, true));  // the shadow has alpha 0 yet
  EXPECT_TRUE(drawn([](EffectCells& c) { meteorite(c, 100, 100, 1.0f); }).empty());
  // On landing the flash covers the target, and no flame column has rows yet.
  const auto landing = drawn([](EffectCells& c) { meteorite(c, 100, 100, 0.55f); });
  EXPECT_EQ(cell_at(landing, 100, 100)->colour, FIRE_WHITE);
  EXPECT_EQ(count_of(landing, FIRE_ORANGE), 0u);

  EXPECT_TRUE(drawn([](EffectCells& c) { blast_flame(c, DX, DY, 0.85f); }).empty());
  // A drop at exactly 0.35 of its time bursts: flash and a ring of radius 3.
  const auto burst = drawn([](EffectCells& c) { blast_flame(c, 0, 0, 0.35f); });
  EXPECT_EQ(cell_at(burst, 0, -4)->colour, argb(0xFFF4FFFF));
}

TEST(Beams, EnergyBallAndAurora) {
  const auto ball = drawn([](EffectCells& c) { energy_ball(c, DX, DY, 0.0f); });
  EXPECT_EQ(ball.size(), 5u);  // the core and its arms at (0, -6), no twinkle, no tail
  EXPECT_EQ(cell_at(ball, 0, -6)->colour, argb(0xFFF0FFFF));
  const auto tail = [](float t) {
    const auto cells = drawn([t](EffectCells& c) { energy_ball(c, 100, 0, t); });
    return cell_at(cells, 0, -6);
  };
  EXPECT_EQ(tail(0.02f), nullptr);
  EXPECT_NE(tail(0.0265f), nullptr);
  EXPECT_TRUE(drawn([](EffectCells& c) { energy_ball(c, DX, DY, 1.0f); }).empty());

  for (const float t : {0.0f, 0.3f, 0.8f}) EXPECT_TRUE(drawn([t](EffectCells& c) { aurora(c, 1, 1, t); }).empty());
  // At the start a beam of no length: the cells at and beside (0, -6) and the flare around it.
  const auto first = drawn([](EffectCells& c) { aurora(c, 100, 0, 0.0f); });
  EXPECT_EQ(first.size(), 5u);
  EXPECT_TRUE(all_front(first, true));
  // Past 0.75 only the one-cell core line and the sparkles.
  const auto thin = drawn([](EffectCells& c) { aurora(c, 100, 0, 0.8f); });
  EXPECT_EQ(count_of(thin, faded(argb(0xFF80E8F8), (1.0f - 0.8f) / 0.35f)), 0u);
  EXPECT_TRUE(drawn([](EffectCells& c) { aurora(c, 100, 0, 1.0f); }).empty());
}

TEST(Fire, FireballHellfireAndDragon) {
  EXPECT_EQ(drawn([](EffectCells& c) { fireball(c, DX, DY, 0.0f); }),
            drawn([](EffectCells& c) { flame_ball(c, 0, -6, 0, true); }));
  // Its impact: flash, embers, sparks and the scorch at full strength.
  const auto impact = drawn([](EffectCells& c) { fireball(c, DX, DY, 0.6f); });
  // The scorch's fifteen points all have their cells; on the near half nothing else competes.
  for (int i = 0; i < 15; ++i) {
    const float a = TWO_PI * static_cast<float>(i) / 15.0f;
    const Cell* cell = cell_at(impact, 2 * std::round((DX + 9.6f * std::cos(a)) / 2), 2 * std::round((DY + 4.8f * std::sin(a)) / 2));
    ASSERT_NE(cell, nullptr) << i;
    if (i <= 7) {
      EXPECT_EQ(cell->colour, faded(FIRE_SCORCH, 0.8f)) << i;
    }
  }
  EXPECT_EQ(cell_at(impact, DX, DY - 6)->colour, FIRE_WHITE);

  // At the start no column has begun and the ground halo is still clear.
  EXPECT_TRUE(drawn([](EffectCells& c) { hellfire(c, 0.4f, 0.0f); }).empty());
  EXPECT_TRUE(drawn([](EffectCells& c) { hellfire(c, 0.4f, 1.0f); }).empty());
  const auto columns = golden_spiral(0.4f);
  for (const FlameColumn& column : columns) {
    EXPECT_LE(std::hypot(column.x / 41.6f, column.y / 20.8f), 1.0f);
    EXPECT_GE(column.start, 0.0f);
    EXPECT_LT(column.start, 0.45f);
    EXPECT_GE(column.height, 4.0f);
    EXPECT_LT(column.height, 8.0f);
  }

  // Before the pillar rises the cracks' centre shows at the target: the right arm takes it.
  const auto cracks = drawn([](EffectCells& c) { fire_dragon(c, 10, 20, 0.0f); });
  EXPECT_EQ(cracks.size(), 5u);
  EXPECT_TRUE(all_front(cracks, false));
  EXPECT_EQ(cracks.front().x, 10.0f);
  EXPECT_EQ(cracks.front().y, 20.0f);
  const auto pillar = drawn([](EffectCells& c) { fire_dragon(c, 10, 20, 0.3f); });
  EXPECT_TRUE(std::ranges::any_of(pillar, [](const Cell& cell) { return cell.y < -60 && cell.front; }));
  EXPECT_TRUE(drawn([](EffectCells& c) { fire_dragon(c, 10, 20, 1.0f); }).empty());
}

TEST(Arrows, GrowingArrowsAndTheirEnds) {
  for (const float t : {0.0f, 0.5f, 0.9f}) {
    EXPECT_TRUE(drawn([t](EffectCells& c) { shot(c, 1, 1, t); }).empty());
    EXPECT_TRUE(drawn([t](EffectCells& c) { multi_arrow(c, 1, 1, t); }).empty());
    EXPECT_TRUE(drawn([t](EffectCells& c) { ice_arrow(c, 1, 1, t); }).empty());
  }
  // A fresh shot: its tip 4 points out with the two shaft cells behind (g = 2).
  const auto fresh = drawn([](EffectCells& c) { shot(c, 100, 0, 0.0f); });
  EXPECT_EQ(fresh, (std::vector<Cell>{{4, -6, argb(0xFFF0F8FF), true},
                                      {2, -6, argb(0xFFB88848), true},
                                      {0, -6, argb(0xFFB88848), true}}));
  // At 0.75 the impact: centre and four sparks 2 points off diagonally, opaque; then nothing.
  EXPECT_EQ(drawn([](EffectCells& c) { shot(c, 100, 0, 0.75f); }),
            (std::vector<Cell>{{100, -6, argb(0xFFF0F8FF), true},
                               {102, -4, argb(0xFFD0F8C8), true},
                               {98, -4, argb(0xFFD0F8C8), true},
                               {102, -8, argb(0xFFD0F8C8), true},
                               {98, -8, argb(0xFFD0F8C8), true}}));
  EXPECT_TRUE(drawn([](EffectCells& c) { shot(c, 100, 0, 1.0f); }).empty());

  // Trail cells fade by their own factor and the arrow's: 0.2 of 0.3 leaves alpha 15.
  const auto faint = drawn([](EffectCells& c) { arrow(c, 100, -6, 1, 0, argb(0xFFFFFFFF), argb(0xFF000000), 0.3f); });
  EXPECT_EQ(cell_at(faint, 84, -6)->colour.a, 15);

  // Without a target the piercing arrow flies 112 points along its angle.
  const auto piercing = drawn([](EffectCells& c) { piercing_arrow(c, HALF_PI, 0, 0, 1.0f); });
  EXPECT_TRUE(piercing.empty());  // faded out at the end
  const auto half = drawn([](EffectCells& c) { piercing_arrow(c, HALF_PI, 0, 0, 0.5f); });
  ASSERT_FALSE(half.empty());
  EXPECT_EQ(half.front().y, 2.0f * std::round((108.0f * 0.5f + 4.0f - 6.0f) / 2.0f));
}

TEST(SupportAura, EachVariantAtItsMoments) {
  // Heal at the start: the ground circle of radius 2, four points, no particle yet.
  EXPECT_EQ(drawn([](EffectCells& c) { support_aura(c, 0, 0, 0, 0.0f); }).size(), 4u);
  // The light of life sends its wide wave only when cast on oneself.
  const auto wide = [](float dx) {
    const auto cells = drawn([dx](EffectCells& c) { support_aura(c, 3, dx, 0, 0.5f); });
    return std::ranges::any_of(cells, [](const Cell& cell) { return cell.x > 120; });
  };
  EXPECT_TRUE(wide(0));
  EXPECT_FALSE(wide(40));
  // Defence neither at its start nor at its end; attack draws nothing in its last tenth.
  EXPECT_TRUE(drawn([](EffectCells& c) { support_aura(c, 1, DX, DY, 0.0f); }).empty());
  EXPECT_TRUE(drawn([](EffectCells& c) { support_aura(c, 1, DX, DY, 1.0f); }).empty());
  EXPECT_TRUE(drawn([](EffectCells& c) { support_aura(c, 2, DX, DY, 0.91f); }).empty());
  EXPECT_FALSE(drawn([](EffectCells& c) { support_aura(c, 2, DX, DY, 0.1f); }).empty());
  EXPECT_TRUE(drawn([](EffectCells& c) { support_aura(c, 4, DX, DY, 0.5f); }).empty());
}

TEST(Halos, SoulBurstAndLevelUp) {
  // The globe has no size at the start: at most its sparkles on the target's point.
  EXPECT_LE(drawn([](EffectCells& c) { guardian_soul(c, DX, DY, 0.0f); }).size(), 1u);
  EXPECT_GT(drawn([](EffectCells& c) { guardian_soul(c, DX, DY, 0.3f); }).size(), 20u);
  EXPECT_TRUE(drawn([](EffectCells& c) { guardian_soul(c, DX, DY, 1.0f); }).empty());
  EXPECT_TRUE(drawn([](EffectCells& c) { particle_burst(c, 1.0f); }).empty());
  EXPECT_TRUE(drawn([](EffectCells& c) { level_up(c, 0, 0, 1); }).empty());
  EXPECT_FALSE(drawn([](EffectCells& c) { level_up(c, 0.5f, 0.5f, 1); }).empty());
}

TEST(Impact, BoltBurstAndWaves) {
  EXPECT_TRUE(drawn([](EffectCells& c) { impact(c, 1, 1, 0.2f); }).empty());
  // At the start the two swinging sparks fall on the tail's first cell and keep it.
  const auto start = drawn([](EffectCells& c) { impact(c, 100, 0, 0.0f); });
  EXPECT_EQ(count_of(start, argb(0xCC9255BE)), 0u);
  EXPECT_EQ(cell_at(start, -4, -6)->colour, argb(0xFFC878F8));
  // The burst starts with spokes of length 2: the inner colour takes the eight cells, the outer
  // one finds them taken.
  const auto burst = drawn([](EffectCells& c) { impact(c, 100, 0, 0.4f); });
  EXPECT_EQ(burst.size(), 9u);

  // Without a target the wave runs 72 + 8 points along its angle; only variant 0 throws sparks.
  const auto reach = [](std::uint8_t variant) {
    const auto cells = drawn([=](EffectCells& c) { vacuum_wave(c, variant, 0, 0, 0, 0.8f); });
    float far = 0;
    for (const Cell& cell : cells) far = std::max(far, cell.x);
    return far;
  };
  EXPECT_NEAR(reach(1), 80 + 6, 2);
  const auto sparks = [](std::uint8_t variant) {
    return count_of(drawn([=](EffectCells& c) { vacuum_wave(c, variant, 0, 0, 0, 0.5f); }), argb(0xFFF8FCFF));
  };
  EXPECT_EQ(sparks(1), 0u);
  EXPECT_GT(sparks(0), 0u);
  EXPECT_TRUE(drawn([](EffectCells& c) { vacuum_wave(c, 2, 0, DX, DY, 0.5f); }).empty());
}

}  // namespace
}  // namespace ovrid_gui::casts

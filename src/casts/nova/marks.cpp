/*
 * Paints tile marks and flying merles straight onto the painter, without an effect canvas. Each
 * picture is worked out afresh from the start time and the given now, so nothing is stored between
 * frames and the lists are only read. Expired entries are not removed here.
 */
#include "casts/nova/marks.hpp"

#include <algorithm>
#include <cmath>

#include "arts/entity_pictures.hpp"
#include "paint/shadowed_text.hpp"

namespace ovrid_gui::casts::nova {
namespace {

using arts::MERLE_PALETTE;
using arts::MERLE_PICTURE;
using arts::SOUL_PALETTE;
using arts::SOUL_PICTURE;
using arts::TILE_MARK_PALETTE;

constexpr float CELL = 2.0f;

}  // namespace

paint::Point paint_mark_blob(paint::Painter& painter, float x, float y, const arts::Palette& palette) {
  arts::paint_picture_whole(painter, {x - 10.0f, y - 12.0f}, SOUL_PICTURE, palette, CELL, false);
  return {x, y - 12.0f};
}

void paint_tile_marks(const TileMarks& marks, paint::Painter& painter, Instant now, const view::ViewGeometry& view) {
  for (const TileMark& mark : marks.marks()) {
    const paint::Point feet = view.feet({mark.x, mark.y});
    if (!mark.text) {
      const float e = age_secs(mark.start, now);
      // Clamping holds full strength through the first second: e = 1.25 gives 0.5, and anything
      // from 1.5 on gives 0.
      const float f = std::clamp(1.0f - 2.0f * (e - 1.0f), 0.0f, 1.0f);
      paint_mark_blob(painter, feet.x, feet.y, TILE_MARK_PALETTE.faded(f));
      continue;
    }
    paint_mark_blob(painter, feet.x, feet.y, SOUL_PALETTE);
    // The text is anchored 2 points above the blob's top edge, which lies at feet.y - 12.
    paint::paint_small_shadowed_text(painter, {feet.x, feet.y - 14.0f}, *mark.text, paint::argb(0xFFFFFFFF));
  }
}

void paint_merle_strikes(const MerleStrikes& strikes, paint::Painter& painter, Instant now,
                         const view::ViewGeometry& view, const EntityPositions& positions) {
  for (const MerleStrike& strike : strikes.entries()) {
    const std::optional<TilePoint> owner = positions.of(strike.owner);
    const std::optional<TilePoint> target = positions.of(strike.target);
    if (!owner || !target) continue;
    // The cap keeps a strike older than half a second at its owner instead of letting it fly on.
    const float e = std::min(2.0f * age_secs(strike.start, now), 1.0f);
    // 0 at the owner, 1 at the target after a quarter second, back at the owner at half a second.
    const float out = 1.0f - std::fabs(2.0f * e - 1.0f);
    const paint::Point from{owner->x, owner->y};
    const paint::Point to{target->x, target->y};
    // The path is interpolated in tile coordinates, then shifted on the screen: 19.6 points up at
    // the owner, 6.6 up halfway and 6.4 down at the target.
    const paint::Point at = view.to_screen(from + out * (to - from)) + paint::Point{0.0f, 6.4f - 26.0f * (1.0f - out)};
    // Facing the way it flies along the first tile coordinate on this leg.
    const float travel = e < 0.5f ? to.x - from.x : from.x - to.x;
    arts::paint_picture_whole(painter, at - paint::Point{8.0f, 8.0f}, MERLE_PICTURE, MERLE_PALETTE, CELL, travel < 0.0f);
  }
}

}  // namespace ovrid_gui::casts::nova

/*
 * Draws the charges and then the running casts for one pass. They all share one canvas: each
 * effect is built in it and copied to the painter before the next one overwrites it. place_cast
 * decides where a cast stands and how far off its target lies, in screen points, and a cast
 * without a placement is skipped.
 */
#include "casts/nova/paint_casts.hpp"

#include "casts/nova/charge.hpp"
#include "casts/nova/paint_cells.hpp"
#include "casts/paint_cast.hpp"

namespace ovrid_gui::casts::nova {
namespace {

paint::Point world_point(TilePoint at) { return {at.x, at.y}; }

void paint_charges(const Casts& casts, paint::Painter& painter, Instant now, bool front,
                   const view::ViewGeometry& view, const EntityPositions& positions, EffectCells& canvas) {
  for (const auto& [entity, charge] : casts.charges()) {
    const Instant visible = charge.start + CHARGE_SHOWS_AFTER;
    // A charge released after 0.3 s is never drawn, while one released after 0.6 s is drawn as
    // long as it stays in the list.
    if (now < visible || (charge.release && *charge.release < visible)) continue;
    const std::optional<TilePoint> at = positions.of(entity);
    if (!at) continue;
    // The age counts from the moment of showing, so the animation begins at 0.
    paint_charge(canvas, age_secs(visible, now), charge.level);
    paint_cells(painter, canvas, view.feet(world_point(*at)), front);
  }
}

}  // namespace

std::optional<CastPlacement> place_cast(const Cast& cast, const view::ViewGeometry& view,
                                        const EntityPositions& positions) {
  const bool has_target = cast.target.tag != PlaceTag::None;
  const paint::Point target = world_point(cast.target.position());
  // The origin is already the target, so the offset is zero. This case and the tornado's come
  // before the caster lookup because they must work with the caster out of view.
  if (cast.kind == static_cast<std::uint8_t>(CastKind::FireDragon) && has_target)
    return CastPlacement{view.feet(target), 0.0f, 0.0f};
  // A tornado without a recorded cast point falls through to the caster's position.
  if (cast.kind == static_cast<std::uint8_t>(CastKind::Tornado) && cast.cast_at) {
    const paint::Point from = world_point(*cast.cast_at);
    if (!has_target) return CastPlacement{view.feet(from), 0.0f, 0.0f};
    const paint::Point to = view.to_screen(target) - view.to_screen(from);
    return CastPlacement{view.feet(from), to.x, to.y};
  }
  const std::optional<TilePoint> caster = positions.of(cast.caster);
  if (!caster) return std::nullopt;
  const paint::Point from = world_point(*caster);
  if (!has_target) return CastPlacement{view.feet(from), 0.0f, 0.0f};
  paint::Point aim = target;
  if (cast.target.tag == PlaceTag::Entity) {
    // When the entity is out of view, aim keeps the position stored in the cast's target.
    if (const std::optional<TilePoint> followed = positions.of(cast.target.entity)) aim = world_point(*followed);
  }
  const paint::Point to = view.to_screen(aim) - view.to_screen(from);
  return CastPlacement{view.feet(from), to.x, to.y};
}

void paint_casts(const Casts& casts, paint::Painter& painter, Instant now, bool front, const view::ViewGeometry& view,
                 const EntityPositions& positions, EffectCells& canvas) {
  paint_charges(casts, painter, now, front, view, positions, canvas);
  for (const Cast& cast : casts.running()) {
    const std::optional<CastPlacement> placed = place_cast(cast, view, positions);
    if (!placed) continue;
    paint_cast(canvas, cast.kind, cast.variant, cast.angle, placed->dx, placed->dy, cast.progress(now));
    paint_cells(painter, canvas, placed->origin, front);
  }
}

void paint_casts(const Casts& casts, paint::Painter& painter, Instant now, bool front, const view::ViewGeometry& view,
                 const EntityPositions& positions) {
  // One canvas per thread, so its memory outlives the call without being shared between threads.
  thread_local EffectCells canvas;
  paint_casts(casts, painter, now, front, view, positions, canvas);
}

}  // namespace ovrid_gui::casts::nova

#pragma once
// Every running effect and every visible nova charge on the world view, for one of the frame's two
// passes: behind the figures (front false) or in front of them (true). Each effect is rebuilt in
// one canvas kept between frames (the caller's, or the UI thread's own), so its memory is reused.

#include "casts/casts.hpp"
#include "casts/effect_cells.hpp"
#include "casts/nova/positions.hpp"
#include "paint/painter.hpp"
#include "view/view_geometry.hpp"

namespace ovrid_gui::casts::nova {

// A charge shows from 0.45 s after its start, and never when it was released before then.
inline constexpr std::chrono::milliseconds CHARGE_SHOWS_AFTER{450};

// Where one effect is drawn: its origin on the screen and the target from it.
struct CastPlacement {
  paint::Point origin;
  float dx = 0.0f;
  float dy = 0.0f;
};

// None when the effect is drawn at its caster and the caster is out of view. A fire dragon with a
// target stands on the target's point; a tornado goes on from where it was cast, toward the
// target's point as it was then; every other effect starts at its caster's feet and follows an
// entity target while it is in view.
[[nodiscard]] std::optional<CastPlacement> place_cast(const Cast& cast, const view::ViewGeometry& view,
                                                      const EntityPositions& positions);

void paint_casts(const Casts& casts, paint::Painter& painter, Instant now, bool front, const view::ViewGeometry& view,
                 const EntityPositions& positions, EffectCells& canvas);
// The same with the UI thread's own canvas.
void paint_casts(const Casts& casts, paint::Painter& painter, Instant now, bool front, const view::ViewGeometry& view,
                 const EntityPositions& positions);

}  // namespace ovrid_gui::casts::nova

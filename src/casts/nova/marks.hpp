#pragma once
// The marks on the ground and the merle's strikes on the world view.

#include "arts/look/picture.hpp"
#include "casts/merle_strikes.hpp"
#include "casts/nova/positions.hpp"
#include "casts/tile_marks.hpp"
#include "paint/painter.hpp"
#include "view/view_geometry.hpp"

namespace ovrid_gui::casts::nova {

// The ground mark picture centred on (x, y) at 2 points per cell; returns (x, y - 12), the top edge
// above the mark's middle column.
paint::Point paint_mark_blob(paint::Painter& painter, float x, float y, const arts::Palette& palette);

// A plain mark fades from 1 s to 1.5 s after it was put; a name mark stays, with its name above.
void paint_tile_marks(const TileMarks& marks, paint::Painter& painter, Instant now, const view::ViewGeometry& view);

// The merle flies from its owner's shoulder to the target and back in half a second; a strike is
// drawn only while both are in view.
void paint_merle_strikes(const MerleStrikes& strikes, paint::Painter& painter, Instant now,
                         const view::ViewGeometry& view, const EntityPositions& positions);

}  // namespace ovrid_gui::casts::nova

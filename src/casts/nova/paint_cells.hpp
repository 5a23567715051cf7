#pragma once
// The cells of one canvas on the screen: a 2 by 2 point square centred on each cell of the pass,
// every edge on a whole physical pixel, in plotting order.

#include "casts/effect_cells.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::casts::nova {

// Only the cells whose front flag equals `front`.
void paint_cells(paint::Painter& painter, const EffectCells& cells, paint::Point origin, bool front);

}  // namespace ovrid_gui::casts::nova

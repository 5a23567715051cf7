#pragma once
// Flying arrows, 6 points above the ground: the plain shot of a shooting attack, a volley of
// three, the ice arrow that freezes its target, and the arrow that flies on past its target. All
// are drawn in front of the figures.

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

// One arrow with its tip at (x, y) pointing along (ux, uy): tip, shaft, nock and a trail blending
// from `head` to `tail`; only the parts that fit between the launch point (0, -6) and the tip.
void arrow(EffectCells& cells, float x, float y, float ux, float uy, Colour head, Colour tail, float alpha);

// Each draws nothing for a target nearer than 2 points, but the piercing arrow, which then flies
// along the angle.
void shot(EffectCells& cells, float dx, float dy, float t);
void multi_arrow(EffectCells& cells, float dx, float dy, float t);
void ice_arrow(EffectCells& cells, float dx, float dy, float t);
void piercing_arrow(EffectCells& cells, float angle, float dx, float dy, float t);

}  // namespace ovrid_gui::casts

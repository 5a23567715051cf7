#pragma once
// The weapon a character carries as a small drawing of its own beside its figure: a sword swung
// over, a staff raised, a bow drawn and aimed, with its motion trail, a dark outline and, for a
// raised staff, the raised hand and arm. Cells are two points square in a grid with the hand at
// (0, 0), x along the weapon, y down; the grid is mirrored with the figure.

#include <cstdint>
#include <optional>

#include "arts/look/picture.hpp"
#include "casts/blows.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::mobs::blows {

// `kind` is the weapon's blow kind (0 swung, 1 raised, 2 shot); `blow` the running blow, if any.
void paint_blow(paint::Painter& painter, paint::Point feet, std::uint8_t kind, bool mirrored,
                const std::optional<casts::BlowState>& blow, const arts::Palette& palette);

}  // namespace ovrid_gui::mobs::blows

#pragma once
// The program's own mouse pointer, painted in place of the system pointer.

#include <array>
#include <string_view>

#include "arts/picture.hpp"

namespace ovrid_gui::app {

inline constexpr std::array<std::string_view, 11> pointer_picture{
    ".oo........", "oaao.......", "obaao......", ".obaao.oo..", "..obaaoeeo.", "...obaeeo..",
    "....oeeso..", "...oeeosso.", "....oo.oeeo", ".......oeeo", "........oo.",
};

inline constexpr arts::Palette pointer_palette =
    arts::palette_of(0xFF1C1410, 0xFFE8EEF4, 0xFF98A2B0, 0xFF98A2B0, 0xFF7A4A28, 0xFFE8B830);

inline constexpr float pointer_cell = 2.0f;
inline constexpr float pointer_offset = 2.0f;  // the picture's corner lies up and left of the hot spot

// Only while no widget asked for another shape (a text cursor, a resize arrow) and the pointer's
// position is known; the system pointer is then hidden.
[[nodiscard]] bool own_pointer_shows(bool default_shape_asked, bool position_known);

// Hides the system pointer and paints ours on the tooltip layer, when `own_pointer_shows`.
void paint_pointer();

}  // namespace ovrid_gui::app

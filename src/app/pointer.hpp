#pragma once
// The program's own mouse pointer, painted in place of the system pointer.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "arts/look/picture.hpp"
#include "vocab/pointer_shape.hpp"

namespace ovrid_gui::app {

inline constexpr std::array<std::string_view, 11> pointer_picture{
    ".oo........", "oaao.......", "obaao......", ".obaao.oo..", "..obaaoeeo.", "...obaeeo..",
    "....oeeso..", "...oeeosso.", "....oo.oeeo", ".......oeeo", "........oo.",
};

inline constexpr arts::Palette pointer_palette =
    arts::palette_of(0xFF1C1410, 0xFFE8EEF4, 0xFF98A2B0, 0xFF98A2B0, 0xFF7A4A28, 0xFFE8B830);

// A closed hand, while an item is held on the pointer.
inline constexpr std::array<std::string_view, 11> grabbing_picture{
    "...oo.oo...", "..oaaoaaoo.", ".oaaoaaoaao", ".oaaoaaoaao", "oooaaaaaaao", "oaoaaaaaabo",
    "oaaaaaaaabo", ".oaaaaaabo.", "..oaaaaabo.", "...obbbbo..", "....oooo...",
};

inline constexpr arts::Palette grabbing_palette =
    arts::palette_of(0xFF2A1A12, 0xFFF2CDA8, 0xFFC8956A, 0xFFC8956A, 0xFF7A4A28, 0xFFE8B830);

// Crossed bars around the centre, while a click chooses a target.
inline constexpr std::array<std::string_view, 11> crosshair_picture{
    "....ooo....", "....oao....", "....oao....", "....ooo....", "oooo...oooo", "oaao.e.oaao",
    "oooo...oooo", "....ooo....", "....oao....", "....oao....", "....ooo....",
};

inline constexpr float pointer_cell = 2.0f;

struct PointerLook {
  arts::PictureRows picture;
  const arts::Palette* palette = nullptr;
  paint::Point hot_spot;  // the point of the picture, in points from its corner, on the pointer's position
};

[[nodiscard]] PointerLook pointer_look(vocab::PointerShape shape);

// Only while no widget asked for another shape (a text cursor, a resize arrow) and the pointer's
// position is known; the system pointer is then hidden.
[[nodiscard]] bool own_pointer_shows(bool default_shape_asked, bool position_known);

// Hides the system pointer and paints ours on the tooltip layer, when `own_pointer_shows`.
void paint_pointer(vocab::PointerShape shape);

}  // namespace ovrid_gui::app

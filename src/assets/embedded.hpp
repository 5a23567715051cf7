#pragma once
// Files built into the executable, so the program reads none of them at run time.

#include <cstddef>
#include <span>

namespace ovrid_gui::assets {

// The CJK font (Droid Sans Fallback, full set) of the fonts-droid-fallback package.
[[nodiscard]] std::span<const unsigned char> cjk_font();

// DejaVu Sans of the fonts-dejavu-core package: Latin letters and punctuation.
[[nodiscard]] std::span<const unsigned char> latin_font();

// The window icon: a 512 by 512 RGBA PNG of our own, drawn by make_icon at build time.
[[nodiscard]] std::span<const unsigned char> window_icon_png();

}  // namespace ovrid_gui::assets

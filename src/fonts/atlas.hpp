#pragma once
// The interface's fonts: one font per text size the screens use, each rasterised for the
// window's physical pixels so no text is ever scaled up from a smaller raster. DejaVu Sans gives
// Latin letters and punctuation ("…", "★", "·"), the embedded Droid Sans Fallback the CJK
// characters and full-width forms. Every size holds the program's own characters; the sizes that
// also show server texts (names, notices) hold the common simplified Chinese set as well.

#include <array>

#include <imgui.h>

namespace ovrid_gui::fonts {

// Every size in points that text is drawn at; a screen that needs another adds it here.
inline constexpr std::array<float, 9> SIZES{11, 12, 13, 14, 15, 16, 18, 22, 40};
// The widgets' own text.
inline constexpr float BODY_SIZE = 13;
// From this size up only the program's own characters are rasterised: titles, not server texts.
inline constexpr float DISPLAY_SIZE = 20;

// Rebuilds the current context's atlas with every size at size × pixels_per_point and scales the
// widgets' text back to points. The GPU texture is the caller's to renew.
void install(float pixels_per_point);

// The font made for `size` points, or the nearest larger one (the largest when none is); the
// context's current font when none was installed. Draw it at `size`.
[[nodiscard]] ImFont* at(float size);

}  // namespace ovrid_gui::fonts

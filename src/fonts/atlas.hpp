#pragma once
// The interface's fonts: one font per text size the screens use, each rasterised for the
// window's physical pixels so no text is ever scaled up from a smaller raster. DejaVu Sans gives
// Latin letters and punctuation ("…", "★", "·"), the embedded Droid Sans Fallback the CJK
// characters and full-width forms. Every size holds every character of the repertoire
// (fonts/repertoire.hpp) that the fonts can draw; a glyph's texels are drawn into the atlas when a
// frame first shows it (fonts/glyph_cache.hpp), so building the fonts costs little and no text of
// the server lacks a glyph.

#include <array>

#include <imgui.h>

#include "fonts/glyph_cache.hpp"

namespace ovrid_gui::fonts {

// Every size in points that text is drawn at; a screen that needs another adds it here.
inline constexpr std::array<float, 9> SIZES{11, 12, 13, 14, 15, 16, 18, 22, 40};
// The widgets' own text.
inline constexpr float BODY_SIZE = 13;

// Rebuilds the current context's atlas with every size at size × pixels_per_point and scales the
// widgets' text back to points. The atlas texture (one coverage byte a texel) is the caller's to
// upload; the glyphs' texels follow through `resolve_glyphs`.
void install(float pixels_per_point);

// The font made for `size` points, or the nearest larger one (the largest when none is); the
// context's current font when none was installed. Draw it at `size`.
[[nodiscard]] ImFont* at(float size);

// Before a frame is laid out, and once it is: the glyph cache of the current context's atlas
// (glyph_cache.hpp). A context whose fonts were not installed here has none, and these do nothing.
void begin_glyph_frame(const PatchSink& sink);
[[nodiscard]] Resolved resolve_glyphs(ImDrawData& frame, const PatchSink& sink);

}  // namespace ovrid_gui::fonts

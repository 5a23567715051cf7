/*
 * Looks characters up in two fonts held in memory, measures their glyphs and rasterises them
 * through stb_truetype. A character first becomes a font and glyph index, and that pair is what
 * the measuring and drawing calls take. Boxes come either from the font itself or, through box_at,
 * from an outline read earlier, so one outline serves many scales without another font lookup.
 */
#include "fonts/faces.hpp"

#include <stb_truetype.h>

#include <cstdlib>

#include "assets/embedded.hpp"

namespace ovrid_gui::fonts {

struct Faces::Fonts {
  stbtt_fontinfo latin{};
  stbtt_fontinfo cjk{};

  [[nodiscard]] const stbtt_fontinfo& of(Face face) const { return face == Face::Latin ? latin : cjk; }
};

namespace {

// The fonts are part of the program: one that does not read is a broken build.
void read_font(stbtt_fontinfo& info, std::span<const unsigned char> data) {
  // stb_truetype keeps a pointer to these bytes and does not copy them, so they must outlive the
  // font info.
  const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
  if (offset < 0 || stbtt_InitFont(&info, data.data(), offset) == 0) std::abort();
}

}  // namespace

Faces::Faces() : fonts_(std::make_unique<Fonts>()) {
  read_font(fonts_->latin, assets::latin_font());
  read_font(fonts_->cjk, assets::cjk_font());
}

// Defined here, where Fonts is complete, because unique_ptr needs the full type to delete it.
Faces::~Faces() = default;

const Faces& Faces::embedded() {
  static const Faces faces;
  return faces;
}

std::optional<FaceGlyph> Faces::find(char32_t c) const {
  const int code = static_cast<int>(c);
  // Index 0 is the font's missing-glyph entry, so it counts as not found and the search moves on.
  if (const int index = stbtt_FindGlyphIndex(&fonts_->latin, code); index != 0) return FaceGlyph{Face::Latin, index};
  if (const int index = stbtt_FindGlyphIndex(&fonts_->cjk, code); index != 0) return FaceGlyph{Face::Cjk, index};
  return std::nullopt;
}

float Faces::scale_for(Face face, float pixels) const { return stbtt_ScaleForPixelHeight(&fonts_->of(face), pixels); }

GlyphOutline Faces::outline(FaceGlyph glyph) const {
  const stbtt_fontinfo& info = fonts_->of(glyph.face);
  GlyphOutline outline;
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&info, glyph.index, &outline.advance, &bearing);
  if (stbtt_GetGlyphBox(&info, glyph.index, &outline.x0, &outline.y0, &outline.x1, &outline.y1) == 0) {
    outline.x0 = outline.y0 = outline.x1 = outline.y1 = 0;
  }
  return outline;
}

GlyphBox Faces::box(FaceGlyph glyph, float scale) const {
  const stbtt_fontinfo& info = fonts_->of(glyph.face);
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info, glyph.index, &advance, &bearing);
  GlyphBox box;
  box.advance = scale * static_cast<float>(advance);
  stbtt_GetGlyphBitmapBoxSubpixel(&info, glyph.index, scale, scale, 0, 0, &box.x0, &box.y0, &box.x1, &box.y1);
  return box;
}

namespace {

// floor and ceil of a float well inside the int range, without a library call.
int floor_of(float v) {
  // The cast truncates towards zero, which is too high for negative fractions: -2.5 becomes -2,
  // which is above v, so the result is -3.
  const int t = static_cast<int>(v);
  return static_cast<float>(t) > v ? t - 1 : t;
}

int ceil_of(float v) {
  const int t = static_cast<int>(v);
  return static_cast<float>(t) < v ? t + 1 : t;
}

}  // namespace

// stbtt_GetGlyphBitmapBoxSubpixel without a shift: the same float arithmetic, so the same pixels.
GlyphBox box_at(const GlyphOutline& outline, float scale) {
  GlyphBox box;
  box.advance = scale * static_cast<float>(outline.advance);
  // A glyph without an outline keeps an empty box but still has its advance, so a space moves the
  // pen.
  if (outline.x0 == 0 && outline.y0 == 0 && outline.x1 == 0 && outline.y1 == 0) return box;
  constexpr float shift = 0.0f;
  box.x0 = floor_of(static_cast<float>(outline.x0) * scale + shift);
  // Font y grows up and pixel y grows down, so the outline's top, negated, gives the box's top. At
  // scale 0.0625, y1 = 100 gives -6.25 and so -7, while y0 = -20 gives 1.25 and so 2: nine rows.
  box.y0 = floor_of(static_cast<float>(-outline.y1) * scale + shift);
  box.x1 = ceil_of(static_cast<float>(outline.x1) * scale + shift);
  box.y1 = ceil_of(static_cast<float>(-outline.y0) * scale + shift);
  return box;
}

void Faces::draw(FaceGlyph glyph, float scale, const GlyphBox& box, std::span<std::uint8_t> out, int stride) const {
  if (box.width() <= 0 || box.height() <= 0) return;
  // The last row needs only its width, not a full stride: width 4, height 3 and stride 10 need 24
  // bytes. A smaller buffer is left untouched.
  if (out.size() < static_cast<std::size_t>(stride) * static_cast<std::size_t>(box.height() - 1) +
                       static_cast<std::size_t>(box.width())) {
    return;
  }
  stbtt_MakeGlyphBitmapSubpixel(&fonts_->of(glyph.face), out.data(), box.width(), box.height(), stride, scale, scale,
                                0, 0, glyph.index);
}

}  // namespace ovrid_gui::fonts

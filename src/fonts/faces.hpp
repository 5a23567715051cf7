#pragma once
// The two embedded fonts as the rasteriser reads them: DejaVu Sans first, Droid Sans Fallback for
// what it lacks, measured and drawn the way the GUI toolkit's own atlas builder does (one sample a
// pixel, no sub-pixel shift), so a glyph drawn here matches one the toolkit would have baked.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace ovrid_gui::fonts {

enum class Face : std::uint8_t { Latin, Cjk };

struct FaceGlyph {
  Face face = Face::Latin;
  int index = 0;  // the glyph's index in its font
};

// A glyph in font units: its advance and its outline's box (y grows up); all zero for a glyph
// without an outline.
struct GlyphOutline {
  int advance = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A glyph at one scale: its advance and the box of pixels it touches, from the pen position on the
// baseline (y grows down).
struct GlyphBox {
  float advance = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  [[nodiscard]] int width() const { return x1 - x0; }
  [[nodiscard]] int height() const { return y1 - y0; }
};

// The box at a scale, computed as the rasteriser computes it.
[[nodiscard]] GlyphBox box_at(const GlyphOutline& outline, float scale);

class Faces {
 public:
  // The embedded fonts, read once.
  [[nodiscard]] static const Faces& embedded();
  ~Faces();
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;

  // The font that draws the character: the Latin one when it has it, else the CJK one; none when
  // neither has it.
  [[nodiscard]] std::optional<FaceGlyph> find(char32_t c) const;
  // Font units to pixels for a font whose ascent to descent is `pixels` high.
  [[nodiscard]] float scale_for(Face face, float pixels) const;
  [[nodiscard]] GlyphOutline outline(FaceGlyph glyph) const;
  // The box as the rasteriser itself measures it; box_at(outline(glyph), scale) is the same.
  [[nodiscard]] GlyphBox box(FaceGlyph glyph, float scale) const;
  // Coverage of the glyph's box at that scale into `out`, row by row (`stride` bytes apart).
  void draw(FaceGlyph glyph, float scale, const GlyphBox& box, std::span<std::uint8_t> out, int stride) const;

 private:
  struct Fonts;
  Faces();
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace ovrid_gui::fonts

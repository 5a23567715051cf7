/*
 * Stores each shape the base painter passes on as a value of its own, and measures text by a
 * simple rule that needs no font. Spans and string views are copied into vectors and strings, so a
 * recording outlives the caller's buffers.
 */
#include "paint/recording_painter.hpp"

#include <cstddef>

namespace ovrid_gui::paint {
namespace {

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx: a
// three-byte Chinese character counts once. Combining marks count separately.
std::size_t characters(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

RecordingPainter::RecordingPainter(float pixels_per_point, const Rect& clip, float glyph_width)
    : Painter(clip, pixels_per_point), glyph_width_(glyph_width) {}

Size RecordingPainter::text_size(std::string_view text, Font font) const {
  // Four characters at size 13 with glyph width 0.5 measure 26 by 13; an empty text is 0 wide but
  // still 13 high. The font family makes no difference.
  return {static_cast<float>(characters(text)) * glyph_width_ * font.size, font.size};
}

void RecordingPainter::draw_fill_rect(const Rect& rect, Colour colour, float rounding) {
  keep(shape::FilledRect{rect, colour, rounding});
}
void RecordingPainter::draw_stroke_rect(const Rect& rect, Stroke stroke) { keep(shape::StrokedRect{rect, stroke}); }
void RecordingPainter::draw_line(Point from, Point to, Stroke stroke) { keep(shape::Line{from, to, stroke}); }
void RecordingPainter::draw_fill_circle(Point centre, float radius, Colour colour) {
  keep(shape::FilledCircle{centre, radius, colour});
}
void RecordingPainter::draw_stroke_circle(Point centre, float radius, Stroke stroke) {
  keep(shape::StrokedCircle{centre, radius, stroke});
}
void RecordingPainter::draw_fill_polygon(std::span<const Point> points, Colour colour) {
  keep(shape::FilledPolygon{{points.begin(), points.end()}, colour});
}
void RecordingPainter::draw_stroke_polygon(std::span<const Point> points, Stroke stroke) {
  keep(shape::StrokedPolygon{{points.begin(), points.end()}, stroke});
}
void RecordingPainter::draw_mesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) {
  // The copy is needed even for a caller with lasting data: under a partial opacity the vertices
  // lie in the base painter's buffer, which the next faded mesh overwrites.
  keep(shape::Mesh{{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
}
void RecordingPainter::draw_image(TextureId texture, const Rect& rect, const Rect& uv, Colour tint) {
  keep(shape::Image{texture, rect, uv, tint});
}
void RecordingPainter::draw_text(Point at, Anchor anchor, std::string_view text, Font font, Colour colour) {
  keep(shape::Text{at, anchor, std::string(text), font, colour});
}

}  // namespace ovrid_gui::paint

/*
 * Defines one plain value type per kind of shape, a variant over them, and the painter that
 * collects them. A public call on the base class fades the colour and checks the input, then
 * reaches a private draw override, which wraps the arguments in a shape and appends it with the
 * clip then in force. Readers walk the whole list or pull out one kind. Shapes the base class
 * rejects, such as empty texts, leave no entry.
 */
#pragma once
// A painter that keeps every shape it is given, in order, with the clip it was given under; the
// tests of every painter read it. Colours are recorded as painted (premultiplied, in the
// painter's opacity), before any conversion for the toolkit.

#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "paint/painter.hpp"

namespace ovrid_gui::paint {

namespace shape {
// The defaulted comparisons on these types compare floats exactly, so expected values must come
// from the same arithmetic.
struct FilledRect {
  Rect rect;
  Colour colour;
  float rounding = 0;
  friend bool operator==(const FilledRect&, const FilledRect&) = default;
};
struct StrokedRect {
  Rect rect;
  Stroke stroke;
  friend bool operator==(const StrokedRect&, const StrokedRect&) = default;
};
struct Line {
  Point from, to;
  Stroke stroke;
  friend bool operator==(const Line&, const Line&) = default;
};
struct FilledCircle {
  Point centre;
  float radius = 0;
  Colour colour;
  friend bool operator==(const FilledCircle&, const FilledCircle&) = default;
};
struct StrokedCircle {
  Point centre;
  float radius = 0;
  Stroke stroke;
  friend bool operator==(const StrokedCircle&, const StrokedCircle&) = default;
};
// Holds at least three points when recorded through the painter, which drops shorter polygons; an
// outline needs only two.
struct FilledPolygon {
  std::vector<Point> points;
  Colour colour;
  friend bool operator==(const FilledPolygon&, const FilledPolygon&) = default;
};
struct StrokedPolygon {
  std::vector<Point> points;
  Stroke stroke;
  friend bool operator==(const StrokedPolygon&, const StrokedPolygon&) = default;
};
// Recorded meshes have whole triangles and indices within the vertices, as the base class checks
// both first.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  friend bool operator==(const Mesh&, const Mesh&) = default;
};
struct Image {
  // Only the handle is kept and compared, not the pixels, so the recording does not keep the
  // texture alive.
  TextureId texture = nullptr;
  Rect rect, uv;
  Colour tint;
  friend bool operator==(const Image&, const Image&) = default;
};
struct Text {
  // The anchor point as given, not the top left corner; the box follows from this, the anchor and
  // text_size.
  Point at;
  Anchor anchor;
  std::string text;
  Font font;
  Colour colour;
  friend bool operator==(const Text&, const Text&) = default;
};
}  // namespace shape

using Shape = std::variant<shape::FilledRect, shape::StrokedRect, shape::Line, shape::FilledCircle,
                           shape::StrokedCircle, shape::FilledPolygon, shape::StrokedPolygon, shape::Mesh, shape::Image,
                           shape::Text>;

struct Recorded {
  Shape shape;
  // The full intersection of the nested clips in logical points. The shape itself is stored uncut,
  // so a reader must apply this to know what shows.
  Rect clip;
};

// Intersecting with infinite edges leaves the other rectangle as it is: max(-inf, 10) is 10. Its
// width is infinite and its centre is not a number, so layouts should not be derived from it.
inline constexpr Rect UNBOUNDED{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};

class RecordingPainter final : public Painter {
 public:
  // Texts measure `glyph_width` × size per character and `size` high.
  explicit RecordingPainter(float pixels_per_point = 1.0f, const Rect& clip = UNBOUNDED, float glyph_width = 0.5f);

  [[nodiscard]] Size text_size(std::string_view text, Font font) const override;

  // Painting more may reallocate the vector, so references to its elements do not last past the
  // next shape.
  [[nodiscard]] const std::vector<Recorded>& recorded() const { return recorded_; }
  // Every shape of one kind, in painting order.
  template <class Kind>
  [[nodiscard]] std::vector<Kind> all() const {
    // Returns copies without their clips, which stay valid after clear(); an absent kind gives an
    // empty vector.
    std::vector<Kind> found;
    for (const Recorded& r : recorded_) {
      if (const Kind* k = std::get_if<Kind>(&r.shape)) found.push_back(*k);
    }
    return found;
  }
  // Drops the shapes only; pushed clips and opacities stay in force for what is painted next.
  void clear() { recorded_.clear(); }

 private:
  void draw_fill_rect(const Rect& rect, Colour colour, float rounding) override;
  void draw_stroke_rect(const Rect& rect, Stroke stroke) override;
  void draw_line(Point from, Point to, Stroke stroke) override;
  void draw_fill_circle(Point centre, float radius, Colour colour) override;
  void draw_stroke_circle(Point centre, float radius, Stroke stroke) override;
  void draw_fill_polygon(std::span<const Point> points, Colour colour) override;
  void draw_stroke_polygon(std::span<const Point> points, Stroke stroke) override;
  void draw_mesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) override;
  void draw_image(TextureId texture, const Rect& rect, const Rect& uv, Colour tint) override;
  void draw_text(Point at, Anchor anchor, std::string_view text, Font font, Colour colour) override;
  // Nothing to mirror here, since keep() asks the base class for the clip at each shape.
  void clip_pushed(const Rect&) override {}
  void clip_popped() override {}

  // Takes the shape by value and moves it, so the vectors and strings built by the callers are not
  // copied twice.
  void keep(Shape shape) { recorded_.push_back({std::move(shape), clip()}); }

  // Character width as a fraction of the font size: 0.5 at size 13 is 6.5 points.
  float glyph_width_;
  std::vector<Recorded> recorded_;
};

}  // namespace ovrid_gui::paint

#pragma once
// The one painter that the world view, the panels and the screens draw through. Every shape
// takes its colour premultiplied (paint/colour.hpp) and in the painter's current opacity; the
// painter keeps a stack of clip rectangles and of opacity factors. Painters draw exactly what
// they are given: pixel snapping is done by the callers that need it (paint/snapped.hpp).

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "paint/colour.hpp"
#include "paint/geometry.hpp"

namespace ovrid_gui::paint {

// A texture of the GUI toolkit (its ImTextureID).
using TextureId = void*;

enum class FontFamily : std::uint8_t { Proportional, Monospace };

struct Font {
  float size = 13.0f;
  FontFamily family = FontFamily::Proportional;
  friend constexpr bool operator==(const Font&, const Font&) = default;
};

// Which point of a text's box lies on the anchor point: 0 the left or top edge, 0.5 the middle,
// 1 the right or bottom edge.
struct Anchor {
  float x = 0, y = 0;
  friend constexpr bool operator==(const Anchor&, const Anchor&) = default;
};
inline constexpr Anchor LEFT_TOP{0.0f, 0.0f};
inline constexpr Anchor LEFT_CENTRE{0.0f, 0.5f};
inline constexpr Anchor CENTRE{0.5f, 0.5f};
inline constexpr Anchor CENTRE_BOTTOM{0.5f, 1.0f};
inline constexpr Anchor RIGHT_CENTRE{1.0f, 0.5f};
inline constexpr Anchor RIGHT_BOTTOM{1.0f, 1.0f};

struct Stroke {
  float width = 1.0f;
  Colour colour;
  friend constexpr bool operator==(const Stroke&, const Stroke&) = default;
};

struct MeshVertex {
  Point pos;
  Colour colour;
  friend constexpr bool operator==(const MeshVertex&, const MeshVertex&) = default;
};

class Painter {
 public:
  virtual ~Painter() = default;
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // A filled rectangle without outline; corners rounded by `rounding` points.
  void fill_rect(const Rect& rect, Colour colour, float rounding = 0.0f);
  // A border of the stroke's width lying inside the rectangle's edge, so it never grows the shape.
  void stroke_rect(const Rect& rect, Stroke stroke);
  void line(Point from, Point to, Stroke stroke);
  void fill_circle(Point centre, float radius, Colour colour);
  void stroke_circle(Point centre, float radius, Stroke stroke);
  // A convex polygon, filled.
  void fill_polygon(std::span<const Point> points, Colour colour);
  // The closed outline through the points.
  void stroke_polygon(std::span<const Point> points, Stroke stroke);
  // Triangles with a colour per vertex: every three indices name one triangle's vertices. A mesh
  // whose indices are not whole triangles or name a missing vertex is not drawn.
  void mesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices);
  // A textured rectangle; `uv` spans the part of the texture shown, 0 to 1 on both axes.
  void image(TextureId texture, const Rect& rect, const Rect& uv, Colour tint = argb(0xFFFFFFFF));
  // One line of text whose box is placed by `anchor` on `at`.
  void text(Point at, Anchor anchor, std::string_view text, Font font, Colour colour);
  // The box of one line of text.
  [[nodiscard]] virtual Size text_size(std::string_view text, Font font) const = 0;

  // Narrows the clip to its common part with `rect` until the matching pop.
  void push_clip(const Rect& rect);
  void pop_clip();
  [[nodiscard]] Rect clip() const { return clips_.back(); }
  // Multiplies the opacity by `factor` until the matching pop; every colour is scaled by it.
  void push_opacity(float factor);
  void pop_opacity();
  [[nodiscard]] float opacity() const { return opacities_.back(); }

  [[nodiscard]] float pixels_per_point() const { return pixels_per_point_; }

 protected:
  Painter(const Rect& clip, float pixels_per_point);

  virtual void draw_fill_rect(const Rect& rect, Colour colour, float rounding) = 0;
  virtual void draw_stroke_rect(const Rect& rect, Stroke stroke) = 0;
  virtual void draw_line(Point from, Point to, Stroke stroke) = 0;
  virtual void draw_fill_circle(Point centre, float radius, Colour colour) = 0;
  virtual void draw_stroke_circle(Point centre, float radius, Stroke stroke) = 0;
  virtual void draw_fill_polygon(std::span<const Point> points, Colour colour) = 0;
  virtual void draw_stroke_polygon(std::span<const Point> points, Stroke stroke) = 0;
  // The vertices' colours are already in the current opacity.
  virtual void draw_mesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) = 0;
  virtual void draw_image(TextureId texture, const Rect& rect, const Rect& uv, Colour tint) = 0;
  virtual void draw_text(Point at, Anchor anchor, std::string_view text, Font font, Colour colour) = 0;
  // The clip changed to `clip` (a push, or a pop back to it).
  virtual void clip_pushed(const Rect& clip) = 0;
  virtual void clip_popped() = 0;

 private:
  [[nodiscard]] Colour faded(Colour colour) const;

  std::vector<Rect> clips_;
  std::vector<float> opacities_;
  std::vector<MeshVertex> faded_vertices_;
  float pixels_per_point_;
};

// Narrows a painter's clip for the life of the scope.
class ClipScope {
 public:
  ClipScope(Painter& painter, const Rect& rect) : painter_(painter) { painter_.push_clip(rect); }
  ~ClipScope() { painter_.pop_clip(); }
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  Painter& painter_;
};

// Multiplies a painter's opacity for the life of the scope.
class OpacityScope {
 public:
  OpacityScope(Painter& painter, float factor) : painter_(painter) { painter_.push_opacity(factor); }
  ~OpacityScope() { painter_.pop_opacity(); }
  OpacityScope(const OpacityScope&) = delete;
  OpacityScope& operator=(const OpacityScope&) = delete;

 private:
  Painter& painter_;
};

}  // namespace ovrid_gui::paint

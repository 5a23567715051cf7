/*
 * Puts every shape through the current opacity, drops those that cannot be drawn, and hands the
 * rest to the subclass's draw methods. The clip and opacity stacks each start with one entry that
 * no pop removes, so reading their top is valid at any time.
 */
#include "paint/painter.hpp"

#include <algorithm>

namespace ovrid_gui::paint {

// The clip_pushed hook is not called here, as a subclass's override cannot be reached during base
// construction; a subclass must apply this first clip itself.
Painter::Painter(const Rect& clip, float pixels_per_point) : pixels_per_point_(pixels_per_point) {
  clips_.push_back(clip);
  opacities_.push_back(1.0f);
}

// Alpha fades with the channels to keep the colour premultiplied: at opacity 0.5, red 200 becomes
// 100 and alpha 255 becomes 128.
Colour Painter::faded(Colour colour) const { return opacity() == 1.0f ? colour : scaled(colour, opacity()); }

void Painter::fill_rect(const Rect& rect, Colour colour, float rounding) {
  draw_fill_rect(rect, faded(colour), rounding);
}

void Painter::stroke_rect(const Rect& rect, Stroke stroke) {
  draw_stroke_rect(rect, {stroke.width, faded(stroke.colour)});
}

void Painter::line(Point from, Point to, Stroke stroke) { draw_line(from, to, {stroke.width, faded(stroke.colour)}); }

void Painter::fill_circle(Point centre, float radius, Colour colour) {
  draw_fill_circle(centre, radius, faded(colour));
}

void Painter::stroke_circle(Point centre, float radius, Stroke stroke) {
  draw_stroke_circle(centre, radius, {stroke.width, faded(stroke.colour)});
}

void Painter::fill_polygon(std::span<const Point> points, Colour colour) {
  if (points.size() >= 3) draw_fill_polygon(points, faded(colour));
}

void Painter::stroke_polygon(std::span<const Point> points, Stroke stroke) {
  if (points.size() >= 2) draw_stroke_polygon(points, {stroke.width, faded(stroke.colour)});
}

void Painter::mesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) {
  if (indices.empty() || indices.size() % 3 != 0) return;
  // Subclasses index the vertices without checking, so one bad index rejects the whole mesh.
  if (std::ranges::any_of(indices, [&](std::uint32_t i) { return i >= vertices.size(); })) return;
  if (opacity() == 1.0f) {
    draw_mesh(vertices, indices);
    return;
  }
  // The caller's vertices are read-only, so the fading is done on a copy whose storage is kept
  // between calls.
  faded_vertices_.assign(vertices.begin(), vertices.end());
  for (MeshVertex& v : faded_vertices_) v.colour = faded(v.colour);
  draw_mesh(faded_vertices_, indices);
}

void Painter::image(TextureId texture, const Rect& rect, const Rect& uv, Colour tint) {
  draw_image(texture, rect, uv, faded(tint));
}

void Painter::text(Point at, Anchor anchor, std::string_view text, Font font, Colour colour) {
  if (!text.empty()) draw_text(at, anchor, text, font, faded(colour));
}

void Painter::push_clip(const Rect& rect) {
  // The narrowed clip is stored, so a pop needs no recalculation: 0..100 cut by 50..200 gives
  // 50..100.
  clips_.push_back(clip().intersect(rect));
  clip_pushed(clips_.back());
}

void Painter::pop_clip() {
  if (clips_.size() == 1) return;  // the painter's own clip stays
  clips_.pop_back();
  clip_popped();
}

// Stores the product, not the factor: two pushes of 0.5 give 0.25, and a pop restores 0.5 exactly.
void Painter::push_opacity(float factor) { opacities_.push_back(opacity() * factor); }

void Painter::pop_opacity() {
  if (opacities_.size() > 1) opacities_.pop_back();
}

}  // namespace ovrid_gui::paint

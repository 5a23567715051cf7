/*
 * Turns the base painter's already faded shapes into calls on an ImGui draw list, splitting
 * rectangles into corner pairs and converting each colour on the way. Measuring and drawing text
 * choose the font through the same lookup, so a measured box fits the drawn text. Clip changes are
 * mirrored on the list and counted, and the destructor pops those still counted, so the list must
 * outlive the painter.
 */
#include "paint/draw_list_painter.hpp"

#include <imgui.h>
#include <imgui_internal.h>  // the white texel of the font atlas, for meshes

#include <cfloat>
#include <cmath>

#include "fonts/atlas.hpp"
#include "paint/snapped.hpp"

namespace ovrid_gui::paint {
namespace {

ImVec2 vec(Point p) { return {p.x, p.y}; }

Rect current_clip(const ImDrawList& list) {
  const ImVec2 min = list.GetClipRectMin();
  const ImVec2 max = list.GetClipRectMax();
  return {min.x, min.y, max.x, max.y};
}

// Needs a current ImGui context. The horizontal scale serves both axes.
float context_pixels_per_point() { return ImGui::GetIO().DisplayFramebufferScale.x; }

}  // namespace

// Pushes nothing, since the list already clips to this rectangle; the list must have a clip on its
// stack to read.
DrawListPainter::DrawListPainter(ImDrawList& list, FontPicker fonts)
    : Painter(current_clip(list), context_pixels_per_point()), list_(list), fonts_(fonts) {}

DrawListPainter::DrawListPainter(ImDrawList& list, const Rect& clip, float pixels_per_point, FontPicker fonts)
    : Painter(clip, pixels_per_point), list_(list), fonts_(fonts) {
  // The false keeps ImGui from intersecting with the list's current clip. Counting this push lets
  // the destructor take it off again.
  list_.PushClipRect(vec({clip.left, clip.top}), vec({clip.right, clip.bottom}), false);
  pushed_clips_ = 1;
}

DrawListPainter::~DrawListPainter() {
  // A clip left on the list would go on cutting whatever is drawn to it after this painter is
  // gone.
  for (; pushed_clips_ > 0; --pushed_clips_) list_.PopClipRect();
}

// Both a missing picker and a picker that returns null fall back to the font for the size, and
// then the family plays no part.
ImFont* DrawListPainter::font_of(const Font& font) const {
  ImFont* picked = fonts_ != nullptr ? fonts_(font) : nullptr;
  return picked != nullptr ? picked : fonts::at(font.size);
}

Size DrawListPainter::text_size(std::string_view text, Font font) const {
  // FLT_MAX and 0 turn off the width limit and wrapping. The end pointer is passed because a
  // string_view need not end in a zero byte.
  const ImVec2 size = font_of(font)->CalcTextSizeA(font.size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
  return {size.x, size.y};
}

// The result points into scratch_, so it holds only until the next call; reusing the vector saves
// an allocation per polygon.
const ImVec2* DrawListPainter::points_of(std::span<const Point> points) {
  scratch_.clear();
  for (const Point& p : points) scratch_.push_back(vec(p));
  return scratch_.data();
}

void DrawListPainter::draw_fill_rect(const Rect& rect, Colour colour, float rounding) {
  list_.AddRectFilled(vec({rect.left, rect.top}), vec({rect.right, rect.bottom}), straight_word(colour), rounding);
}

void DrawListPainter::draw_stroke_rect(const Rect& rect, Stroke stroke) {
  // The toolkit centres the line on the path: move the path inside by half the width.
  const Rect path = rect.inset(stroke.width / 2);
  list_.AddRect(vec({path.left, path.top}), vec({path.right, path.bottom}), straight_word(stroke.colour), 0.0f, 0,
                stroke.width);
}

void DrawListPainter::draw_line(Point from, Point to, Stroke stroke) {
  list_.AddLine(vec(from), vec(to), straight_word(stroke.colour), stroke.width);
}

void DrawListPainter::draw_fill_circle(Point centre, float radius, Colour colour) {
  list_.AddCircleFilled(vec(centre), radius, straight_word(colour));
}

void DrawListPainter::draw_stroke_circle(Point centre, float radius, Stroke stroke) {
  // Zero segments lets ImGui choose the count from the radius.
  list_.AddCircle(vec(centre), radius, straight_word(stroke.colour), 0, stroke.width);
}

void DrawListPainter::draw_fill_polygon(std::span<const Point> points, Colour colour) {
  list_.AddConvexPolyFilled(points_of(points), static_cast<int>(points.size()), straight_word(colour));
}

void DrawListPainter::draw_stroke_polygon(std::span<const Point> points, Stroke stroke) {
  list_.AddPolyline(points_of(points), static_cast<int>(points.size()), straight_word(stroke.colour),
                    ImDrawFlags_Closed, stroke.width);
}

void DrawListPainter::draw_mesh(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) {
  // With 16-bit indices one reservation holds fewer than 65,536 vertices.
  if (vertices.size() >= (std::size_t{1} << (8 * sizeof(ImDrawIdx)))) return;
  const int vertex_count = static_cast<int>(vertices.size());
  const int index_count = static_cast<int>(indices.size());
  list_.PrimReserve(index_count, vertex_count);
  // Read after PrimReserve, which may start a new vertex offset and reset the current index, and
  // before PrimWriteVtx, which advances it.
  const auto base = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
  // Sampling the white texel leaves each vertex colour unchanged when the texture is multiplied
  // in.
  const ImVec2 white = list_._Data->TexUvWhitePixel;
  for (const MeshVertex& v : vertices) list_.PrimWriteVtx(vec(v.pos), white, straight_word(v.colour));
  // The mesh's indices count from its own first vertex: with base 100, index 2 becomes 102.
  for (std::uint32_t i : indices) list_.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
}

void DrawListPainter::draw_image(TextureId texture, const Rect& rect, const Rect& uv, Colour tint) {
  list_.AddImage(texture, vec({rect.left, rect.top}), vec({rect.right, rect.bottom}), vec({uv.left, uv.top}),
                 vec({uv.right, uv.bottom}), straight_word(tint));
}

void DrawListPainter::draw_text(Point at, Anchor anchor, std::string_view text, Font font, Colour colour) {
  ImFont* face = font_of(font);
  const ImVec2 size = face->CalcTextSizeA(font.size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
  const float ppp = pixels_per_point();
  // The anchor's share of the box is taken off the point: at x 100, a text 30 wide with anchor 0.5
  // starts at 85 before snapping.
  const Point top_left{snap(at.x - anchor.x * size.x, ppp), snap(at.y - anchor.y * size.y, ppp)};
  list_.AddText(face, font.size, vec(top_left), straight_word(colour), text.data(), text.data() + text.size());
}

// The base class has already narrowed this clip, so ImGui need not intersect it again.
void DrawListPainter::clip_pushed(const Rect& clip) {
  list_.PushClipRect(vec({clip.left, clip.top}), vec({clip.right, clip.bottom}), false);
  ++pushed_clips_;
}

// The base class does not call this for its own first clip, so a rectangle pushed by the
// constructor stays until the destructor.
void DrawListPainter::clip_popped() {
  list_.PopClipRect();
  --pushed_clips_;
}

}  // namespace ovrid_gui::paint

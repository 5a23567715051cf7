#pragma once
// The painter over one of the GUI toolkit's draw lists. Colours are converted to the toolkit's
// straight alpha here and nowhere else.

#include <vector>

#include "paint/painter.hpp"

struct ImDrawList;
struct ImFont;
struct ImVec2;

namespace ovrid_gui::paint {

class DrawListPainter final : public Painter {
 public:
  // The toolkit font that draws a font family at a size; none picks the installed font for the size.
  using FontPicker = ImFont* (*)(const Font& font);

  // Draws inside the list's current clip rectangle, at the current context's physical pixels per
  // point.
  explicit DrawListPainter(ImDrawList& list, FontPicker fonts = nullptr);
  // Draws inside `clip` (not narrowed by the list's current clip: a screen may paint past its
  // window's padding), at `pixels_per_point`.
  DrawListPainter(ImDrawList& list, const Rect& clip, float pixels_per_point, FontPicker fonts = nullptr);
  ~DrawListPainter() override;

  [[nodiscard]] Size text_size(std::string_view text, Font font) const override;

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
  void clip_pushed(const Rect& clip) override;
  void clip_popped() override;

  [[nodiscard]] ImFont* font_of(const Font& font) const;
  const ImVec2* points_of(std::span<const Point> points);

  ImDrawList& list_;
  FontPicker fonts_;
  int pushed_clips_ = 0;
  std::vector<ImVec2> scratch_;
};

}  // namespace ovrid_gui::paint

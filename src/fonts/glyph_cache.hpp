#pragma once
// Glyph texels drawn on demand. The atlas holds a glyph record (box and advance) for every
// character of the repertoire at every size, but texels only for those a frame has shown. A glyph
// without texels carries a marker for its texture coordinates: a point on a clear row of the
// atlas that names the glyph, so text laid out with it draws nothing until its texels exist.
// Once a frame is laid out, `resolve` finds its marked quads, draws their glyphs into the cache's
// room, gives the glyphs their texture coordinates and mends the quads, so the frame that first
// shows a character already shows it. When the room is full the cache starts over before the
// next frame.

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include <imgui.h>

#include "fonts/faces.hpp"
#include "fonts/shelf_packer.hpp"

namespace ovrid_gui::fonts {

// Atlas texels to replace, one coverage byte each, row by row.
struct TexelPatch {
  int x = 0, y = 0, width = 0, height = 0;
  std::span<const std::uint8_t> alpha;
};
using PatchSink = std::function<void(const TexelPatch&)>;

struct Resolved {
  int drawn = 0;            // glyphs given texels
  bool incomplete = false;  // some glyphs' quads stay clear this frame: another frame shows them
};

// Texels of the atlas, in texels from its top left.
struct Room {
  int x = 0, y = 0, width = 0, height = 0;
};

class GlyphCache {
 public:
  // Fonts are the atlas's by their place in its list; `room` lies inside its texture, clear.
  GlyphCache(ImFontAtlas& atlas, Room room);

  [[nodiscard]] const ImFontAtlas& atlas() const { return *atlas_; }
  // Glyph `index` of font `font` gets no texels until a frame shows it.
  void defer(int font, int index);
  // Before a frame is laid out: a full cache is emptied, its room cleared through `sink`.
  void begin_frame(const PatchSink& sink);
  [[nodiscard]] Resolved resolve(ImDrawData& frame, const PatchSink& sink);
  [[nodiscard]] std::size_t glyphs_drawn() const { return drawn_.size(); }

 private:
  [[nodiscard]] bool marked(const ImDrawVert& v) const { return v.uv.y == marker_v_; }
  [[nodiscard]] bool has_texels(const ImFontGlyph& glyph) const { return glyph.V0 != marker_v_; }
  // The glyph a marker names; none for a point that names none.
  [[nodiscard]] ImFontGlyph* named(float u, int& font, int& index) const;
  bool draw(int font, int index, ImFontGlyph& glyph, const PatchSink& sink);

  ImFontAtlas* atlas_;
  Room room_;
  float marker_u_ = 0, marker_v_ = 0;
  ShelfPacker packer_;
  std::vector<std::pair<int, int>> drawn_;  // (font, glyph) with texels
  std::vector<std::uint8_t> scratch_;
  bool full_ = false;
};

}  // namespace ovrid_gui::fonts

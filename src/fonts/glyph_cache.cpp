#include "fonts/glyph_cache.hpp"

#include <algorithm>
#include <cmath>

namespace ovrid_gui::fonts {
namespace {

// A marker names font × 65,536 + glyph (a font has fewer glyphs: its lookup is 16-bit) in steps of
// 2^-24 of the texture's width from its start: exact in a float, and within a few dozen texels.
constexpr float MARKER_STEP = 1.0f / 16777216.0f;
constexpr int GLYPHS_PER_FONT = 65536;
// One clear texel around every glyph, as the toolkit's atlas keeps, so filtering never reaches a
// neighbour. The room's last two rows stay clear for the markers.
constexpr int PADDING = 1;
constexpr int MARKER_ROWS = 2;

}  // namespace

GlyphCache::GlyphCache(ImFontAtlas& atlas, Room room)
    : atlas_(&atlas),
      room_(room),
      marker_u_((static_cast<float>(room.x) + 0.5f) / static_cast<float>(atlas.TexWidth)),
      marker_v_((static_cast<float>(room.y + room.height) - 0.5f) / static_cast<float>(atlas.TexHeight)),
      packer_(room.width, std::max(room.height - MARKER_ROWS, 0)) {}

void GlyphCache::defer(int font, int index) {
  ImFontGlyph& glyph = atlas_->Fonts[font]->Glyphs[index];
  const float u = marker_u_ + static_cast<float>(font * GLYPHS_PER_FONT + index) * MARKER_STEP;
  glyph.U0 = glyph.U1 = u;
  glyph.V0 = glyph.V1 = marker_v_;
}

ImFontGlyph* GlyphCache::named(float u, int& font, int& index) const {
  if (!(u >= marker_u_)) return nullptr;
  const float steps = (u - marker_u_) / MARKER_STEP;
  const auto k = static_cast<long>(steps);
  if (static_cast<float>(k) != steps) return nullptr;
  font = static_cast<int>(k / GLYPHS_PER_FONT);
  index = static_cast<int>(k % GLYPHS_PER_FONT);
  if (font >= atlas_->Fonts.Size || index >= atlas_->Fonts[font]->Glyphs.Size) return nullptr;
  return &atlas_->Fonts[font]->Glyphs[index];
}

bool GlyphCache::draw(int font, int index, ImFontGlyph& glyph, const PatchSink& sink) {
  const Faces& faces = Faces::embedded();
  const auto found = faces.find(static_cast<char32_t>(glyph.Codepoint));
  if (!found) return false;
  const float scale = faces.scale_for(found->face, atlas_->Fonts[font]->FontSize);
  const GlyphBox box = faces.box(*found, scale);
  if (box.width() <= 0 || box.height() <= 0) return false;
  const auto spot = packer_.place(box.width() + 2 * PADDING, box.height() + 2 * PADDING);
  if (!spot) {
    full_ = true;
    return false;
  }
  scratch_.assign(static_cast<std::size_t>(box.width()) * static_cast<std::size_t>(box.height()), 0);
  faces.draw(*found, scale, box, scratch_, box.width());
  const int x = room_.x + spot->x + PADDING, y = room_.y + spot->y + PADDING;
  sink({x, y, box.width(), box.height(), scratch_});
  const float w = static_cast<float>(atlas_->TexWidth), h = static_cast<float>(atlas_->TexHeight);
  glyph.U0 = static_cast<float>(x) / w;
  glyph.V0 = static_cast<float>(y) / h;
  glyph.U1 = static_cast<float>(x + box.width()) / w;
  glyph.V1 = static_cast<float>(y + box.height()) / h;
  drawn_.emplace_back(font, index);
  return true;
}

void GlyphCache::begin_frame(const PatchSink& sink) {
  if (!full_) return;
  full_ = false;
  for (const auto& [font, index] : drawn_) defer(font, index);
  drawn_.clear();
  packer_.clear();
  scratch_.assign(static_cast<std::size_t>(room_.width) * static_cast<std::size_t>(room_.height), 0);
  sink({room_.x, room_.y, room_.width, room_.height, scratch_});
}

Resolved GlyphCache::resolve(ImDrawData& frame, const PatchSink& sink) {
  Resolved resolved;
  for (int n = 0; n < frame.CmdListsCount; ++n) {
    ImVector<ImDrawVert>& vertices = frame.CmdLists[n]->VtxBuffer;
    ImDrawVert* v = vertices.Data;
    const int count = vertices.Size;
    for (int i = 0; i < count; ++i) {
      if (!marked(v[i])) continue;
      // A glyph's quad: top left, top right, bottom right, bottom left, as the fonts lay them out.
      ImDrawVert* q = v + i;
      // A point that names no glyph, or not as a glyph's quad, is some other shape's: left alone.
      int font = 0, index = 0;
      ImFontGlyph* glyph = i + 3 < count ? named(q[0].uv.x, font, index) : nullptr;
      const bool quad = glyph != nullptr && std::all_of(q + 1, q + 4, [&](const ImDrawVert& c) {
        return c.uv.x == q[0].uv.x && c.uv.y == q[0].uv.y;
      });
      if (!quad) continue;
      i += 3;
      if (!has_texels(*glyph)) {
        if (!draw(font, index, *glyph, sink)) {
          resolved.incomplete = true;
          continue;
        }
        ++resolved.drawn;
      }
      // A quad cut by a clip rectangle keeps its marker (clear) for this frame; the next one
      // lays it out with the glyph's own coordinates.
      const float width = q[1].pos.x - q[0].pos.x, height = q[3].pos.y - q[0].pos.y;
      const float glyph_width = glyph->X1 - glyph->X0, glyph_height = glyph->Y1 - glyph->Y0;
      if (std::fabs(width * glyph_height - height * glyph_width) > 0.001f * glyph_width * glyph_height) {
        resolved.incomplete = true;
        continue;
      }
      q[0].uv = {glyph->U0, glyph->V0};
      q[1].uv = {glyph->U1, glyph->V0};
      q[2].uv = {glyph->U1, glyph->V1};
      q[3].uv = {glyph->U0, glyph->V1};
    }
  }
  return resolved;
}

}  // namespace ovrid_gui::fonts

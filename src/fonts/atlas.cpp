#include "fonts/atlas.hpp"

#include <cstdio>
#include <memory>
#include <vector>

#include "assets/embedded.hpp"
#include "fonts/faces.hpp"
#include "fonts/repertoire.hpp"

namespace ovrid_gui::fonts {
namespace {

// The atlas is this wide and high; the cache's room takes all of it but the toolkit's own
// rectangles (the white texel, the mouse cursors and the line textures) along its top.
constexpr int ATLAS_SIDE = 2048;
constexpr int TOOLKIT_ROWS = 80;
// The toolkit bakes only the space; every other glyph comes from the repertoire.
constexpr ImWchar SPACE_ONLY[] = {0x0020, 0x0020, 0};

// The cache of the atlas the fonts were last installed into.
std::unique_ptr<GlyphCache>& current_cache() {
  static std::unique_ptr<GlyphCache> cache;
  return cache;
}

GlyphCache* cache_of_context() {
  GlyphCache* cache = current_cache().get();
  return cache != nullptr && &cache->atlas() == ImGui::GetIO().Fonts ? cache : nullptr;
}

void add_size(ImFontAtlas& atlas, float size, float pixels_per_point) {
  const auto latin = assets::latin_font();
  ImFontConfig config;
  // The font's bytes stay in the executable. Handed over as the atlas's own, they are not copied
  // (the toolkit copies a borrowed font for every size); taken back at once, they are never freed.
  config.FontDataOwnedByAtlas = true;
  config.OversampleH = 1;  // rasterised at the exact pixel size: nothing to gain
  config.OversampleV = 1;
  config.PixelSnapH = true;
  config.GlyphRanges = SPACE_ONLY;
  std::snprintf(config.Name, sizeof config.Name, "%g px", static_cast<double>(size));
  atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(latin.data()), static_cast<int>(latin.size()),
                             size * pixels_per_point, &config);
  atlas.ConfigData.back().FontDataOwnedByAtlas = false;
}

// The repertoire's characters with the glyph that draws each, read once for every size and every
// installation.
struct Drawable {
  ImWchar code = 0;
  Face face = Face::Latin;
  GlyphOutline outline;
};

const std::vector<Drawable>& drawable_repertoire() {
  static const std::vector<Drawable> drawable = [] {
    const Faces& faces = Faces::embedded();
    std::vector<Drawable> found;
    found.reserve(repertoire().size());
    for (const char32_t c : repertoire()) {
      if (const auto glyph = faces.find(c)) found.push_back({static_cast<ImWchar>(c), glyph->face, faces.outline(*glyph)});
    }
    return found;
  }();
  return drawable;
}

// Every drawable character the font lacks, laid out as the toolkit's own atlas builder would (as
// ImFont::AddGlyph with the font's configuration: snapped advance, no clamp, no extra spacing),
// its texels deferred to the cache.
void add_deferred_glyphs(ImFont& font, int font_index, const std::vector<Drawable>& drawable, GlyphCache& cache) {
  const Faces& faces = Faces::embedded();
  const float scales[] = {faces.scale_for(Face::Latin, font.FontSize), faces.scale_for(Face::Cjk, font.FontSize)};
  // The toolkit rounds as IM_ROUND does: plus a half, truncated.
  const auto rounded = [](float v) { return static_cast<float>(static_cast<int>(v + 0.5f)); };
  const float top = rounded(font.Ascent);
  const int first = font.Glyphs.Size;
  font.Glyphs.resize(first + static_cast<int>(drawable.size()));
  int next = first;
  for (const Drawable& d : drawable) {
    if (font.FindGlyphNoFallback(d.code) != nullptr) continue;
    const GlyphBox box = box_at(d.outline, scales[d.face == Face::Latin ? 0 : 1]);
    ImFontGlyph& glyph = font.Glyphs[next];
    glyph.Codepoint = d.code;
    glyph.Colored = 0;
    glyph.X0 = static_cast<float>(box.x0);
    glyph.Y0 = static_cast<float>(box.y0) + top;
    glyph.X1 = static_cast<float>(box.x1);
    glyph.Y1 = static_cast<float>(box.y1) + top;
    glyph.Visible = glyph.X0 != glyph.X1 && glyph.Y0 != glyph.Y1;
    glyph.AdvanceX = rounded(box.advance);
    cache.defer(font_index, next++);
  }
  font.Glyphs.resize(next);
  // The replacement mark, as before, for a character of no font.
  font.FallbackChar = static_cast<ImWchar>(IM_UNICODE_CODEPOINT_INVALID);
  font.BuildLookupTable();
}

}  // namespace

void install(float pixels_per_point) {
  if (!(pixels_per_point > 0.0f)) pixels_per_point = 1.0f;
  ImGuiIO& io = ImGui::GetIO();
  ImFontAtlas& atlas = *io.Fonts;
  current_cache().reset();
  atlas.Clear();
  atlas.TexDesiredWidth = ATLAS_SIDE;
  const int room_rect = atlas.AddCustomRectRegular(ATLAS_SIDE - 8, ATLAS_SIDE - TOOLKIT_ROWS);
  for (const float size : SIZES) add_size(atlas, size, pixels_per_point);
  atlas.Build();

  const ImFontAtlasCustomRect& room = *atlas.GetCustomRectByIndex(room_rect);
  auto cache = std::make_unique<GlyphCache>(atlas, Room{room.X, room.Y, room.Width, room.Height});
  const std::vector<Drawable>& drawable = drawable_repertoire();
  for (int i = 0; i < atlas.Fonts.Size; ++i) add_deferred_glyphs(*atlas.Fonts[i], i, drawable, *cache);
  current_cache() = std::move(cache);

  io.FontGlobalScale = 1.0f / pixels_per_point;
  io.FontDefault = at(BODY_SIZE);
}

ImFont* at(float size) {
  const ImVector<ImFont*>& fonts = ImGui::GetIO().Fonts->Fonts;
  if (fonts.Size != static_cast<int>(SIZES.size())) return ImGui::GetFont();
  for (std::size_t i = 0; i < SIZES.size(); ++i) {
    if (SIZES[i] >= size) return fonts[static_cast<int>(i)];
  }
  return fonts.back();
}

void begin_glyph_frame(const PatchSink& sink) {
  if (GlyphCache* cache = cache_of_context()) cache->begin_frame(sink);
}

Resolved resolve_glyphs(ImDrawData& frame, const PatchSink& sink) {
  if (GlyphCache* cache = cache_of_context()) return cache->resolve(frame, sink);
  return {};
}

}  // namespace ovrid_gui::fonts

#include "fonts/atlas.hpp"

#include <cstdio>
#include <deque>
#include <string_view>

#include "assets/embedded.hpp"
#include "fonts/program_glyphs.hpp"

namespace ovrid_gui::fonts {
namespace {

// Latin-1, general punctuation, the stars that open some server whispers, CJK punctuation and
// kana, full-width forms, the replacement mark.
constexpr ImWchar BASE_RANGES[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0x2605, 0x2606, 0x3000,
                                   0x30FF, 0xFF00, 0xFFEF, 0xFFFD, 0xFFFD, 0};

// Glyph ranges must outlive the atlas that points at them; there are two sets per build at most.
std::deque<ImVector<ImWchar>>& range_store() {
  static std::deque<ImVector<ImWchar>> store;
  return store;
}

const ImWchar* ranges_for(bool with_common_chinese) {
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(BASE_RANGES);
  if (with_common_chinese) builder.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesChineseSimplifiedCommon());
  for (const char32_t glyph : program_glyphs()) {
    if (glyph <= IM_UNICODE_CODEPOINT_MAX) builder.AddChar(static_cast<ImWchar>(glyph));
  }
  ImVector<ImWchar>& ranges = range_store().emplace_back();
  builder.BuildRanges(&ranges);
  return ranges.Data;
}

void add_size(ImFontAtlas& atlas, float size, float pixels_per_point, const ImWchar* ranges) {
  const auto latin = assets::latin_font();
  const auto cjk = assets::cjk_font();
  ImFontConfig config;
  config.FontDataOwnedByAtlas = false;  // the bytes live in the executable
  config.OversampleH = 1;  // rasterised at the exact pixel size: nothing to gain
  config.OversampleV = 1;
  config.PixelSnapH = true;
  config.GlyphRanges = ranges;
  std::snprintf(config.Name, sizeof config.Name, "%g px", static_cast<double>(size));
  atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(latin.data()), static_cast<int>(latin.size()),
                             size * pixels_per_point, &config);
  config.MergeMode = true;  // only what the first font lacks
  atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(cjk.data()), static_cast<int>(cjk.size()),
                             size * pixels_per_point, &config);
}

}  // namespace

void install(float pixels_per_point) {
  if (!(pixels_per_point > 0.0f)) pixels_per_point = 1.0f;
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  range_store().clear();
  const ImWchar* body_ranges = ranges_for(true);
  const ImWchar* display_ranges = ranges_for(false);
  for (const float size : SIZES) {
    add_size(*io.Fonts, size, pixels_per_point, size < DISPLAY_SIZE ? body_ranges : display_ranges);
  }
  io.Fonts->Build();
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

}  // namespace ovrid_gui::fonts

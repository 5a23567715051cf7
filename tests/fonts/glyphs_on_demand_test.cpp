// Glyphs drawn on demand: every character GBK encodes that the embedded fonts draw has a glyph at
// every size; a name of rare characters is drawn in the frame that first shows it, with the very
// texels the toolkit's own atlas builder would have baked; a full cache starts over before the
// next frame; a quad cut by a clip rectangle waits for the next frame.

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/embedded.hpp"
#include "fonts/atlas.hpp"
#include "fonts/faces.hpp"
#include "fonts/shelf_packer.hpp"
#include "ovrid_client/proto/text.hpp"

namespace ovrid_gui::fonts {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

char32_t first_code_point(const std::string& utf8, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length && i < utf8.size(); ++i) c = c << 6 | (utf8[i] & 0x3F);
  return c;
}

// The character of a two-byte GBK code as the program decodes server texts; none for a code
// GBK leaves unassigned (or a blank, which the decoder trims).
std::optional<char32_t> gbk_character(std::uint8_t lead, std::uint8_t trail) {
  const std::array<std::uint8_t, 2> bytes{lead, trail};
  const std::string text = ovrid_client::proto::decode_gbk_field(bytes);
  if (text.empty()) return std::nullopt;
  std::size_t length = 0;
  const char32_t c = first_code_point(text, length);
  if (length != text.size() || c == REPLACEMENT) return std::nullopt;
  return c;
}

std::string utf8_of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string code_point_text(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// Names from the rarest corners of GBK: the first and last few characters of each region that
// GB 2312 lacks (GBK/3 and GBK/4 ideographs, the GBK/5 symbols, the compatibility ideographs),
// and the last unified ideograph.
std::vector<std::string> rare_names() {
  struct Region {
    std::uint8_t first_lead, last_lead, first_trail, last_trail;
  };
  constexpr std::array<Region, 4> REGIONS{{{0x81, 0xA0, 0x40, 0xFE},   // GBK/3
                                           {0xAA, 0xFE, 0x40, 0xA0},   // GBK/4 and the compatibility ideographs
                                           {0xA8, 0xA9, 0x40, 0xA0},   // GBK/5
                                           {0xF7, 0xF7, 0xA1, 0xFE}}};  // the last row of GB 2312
  std::vector<std::string> names;
  for (const Region& region : REGIONS) {
    std::vector<char32_t> found;
    for (int lead = region.first_lead; lead <= region.last_lead; ++lead) {
      for (int trail = region.first_trail; trail <= region.last_trail; ++trail) {
        if (const auto c = gbk_character(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail))) {
          if (Faces::embedded().find(*c)) found.push_back(*c);
        }
      }
    }
    if (found.size() < 8) continue;
    std::string head, tail;
    for (std::size_t i = 0; i < 4; ++i) head += utf8_of(found[i]);
    for (std::size_t i = found.size() - 4; i < found.size(); ++i) tail += utf8_of(found[i]);
    names.push_back(head);
    names.push_back(tail);
  }
  names.push_back(utf8_of(0x9FA5) + "龠郎﨎");
  return names;
}

class GlyphsOnDemand : public ::testing::Test {
 protected:
  void SetUp() override {
    ImGui::SetCurrentContext(gui_ = ImGui::CreateContext());
    ImGui::GetIO().IniFilename = nullptr;
    install(1.0f);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    texels_.assign(atlas.TexPixelsAlpha8, atlas.TexPixelsAlpha8 + atlas.TexWidth * atlas.TexHeight);
  }
  void TearDown() override { ImGui::DestroyContext(gui_); }

  // One frame that writes each text on a line of its own at `size` points.
  ImDrawData& lay_out(const std::vector<std::string>& texts, float size, ImVec2 display = {1200, 800}) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = display;
    io.DeltaTime = 1.0f / 60;
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    float y = 10;
    for (const std::string& text : texts) {
      list.AddText(at(size), size, {10, y}, 0xFFFFFFFF, text.c_str());
      y += size + 4;
    }
    ImGui::Render();
    return *ImGui::GetDrawData();
  }

  // The atlas's texels as the renderer keeps them: the first upload, then every patch.
  PatchSink sink() {
    return [this](const TexelPatch& patch) {
      ++patches_;
      const int width = ImGui::GetIO().Fonts->TexWidth;
      for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.alpha.data() + static_cast<std::ptrdiff_t>(row) * patch.width, patch.width,
                    texels_.begin() + static_cast<std::ptrdiff_t>(patch.y + row) * width + patch.x);
      }
    };
  }

  ImGuiContext* gui_ = nullptr;
  std::vector<std::uint8_t> texels_;
  int patches_ = 0;
};

TEST_F(GlyphsOnDemand, EveryGbkCharacterTheFontsDrawHasAGlyphAtEverySize) {
  std::size_t encoded = 0, drawable = 0;
  std::string missing;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const auto c = gbk_character(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail));
      if (!c) continue;
      ++encoded;
      if (!Faces::embedded().find(*c)) continue;
      ++drawable;
      const bool everywhere = std::ranges::all_of(
          SIZES, [&](float size) { return at(size)->FindGlyphNoFallback(static_cast<ImWchar>(*c)) != nullptr; });
      if (!everywhere) missing += " " + code_point_text(*c);
    }
  }
  EXPECT_GT(encoded, 21000u);
  EXPECT_GT(drawable, 21000u);
  EXPECT_TRUE(missing.empty()) << "no glyph at some size for" << missing;
}

TEST_F(GlyphsOnDemand, EveryGlyphIsLaidOutInTheBoxTheRasteriserDrawsIt) {
  const Faces& faces = Faces::embedded();
  std::size_t checked = 0;
  for (const float size : SIZES) {
    ImFont& font = *at(size);
    const float top = std::floor(font.Ascent + 0.5f);
    for (const ImFontGlyph& glyph : font.Glyphs) {
      const auto found = faces.find(glyph.Codepoint);
      if (!found || glyph.Codepoint == ' ' || glyph.Codepoint == '\t') continue;
      const GlyphBox box = faces.box(*found, faces.scale_for(found->face, font.FontSize));
      ASSERT_EQ(glyph.X0, static_cast<float>(box.x0)) << code_point_text(glyph.Codepoint);
      ASSERT_EQ(glyph.Y0, static_cast<float>(box.y0) + top) << code_point_text(glyph.Codepoint);
      ASSERT_EQ(glyph.X1, static_cast<float>(box.x1)) << code_point_text(glyph.Codepoint);
      ASSERT_EQ(glyph.Y1, static_cast<float>(box.y1) + top) << code_point_text(glyph.Codepoint);
      ASSERT_EQ(glyph.AdvanceX, std::round(box.advance)) << code_point_text(glyph.Codepoint);
      ++checked;
    }
  }
  EXPECT_GT(checked, 9u * 24000u);
}

TEST_F(GlyphsOnDemand, ARareNameIsDrawnInTheFrameThatFirstShowsIt) {
  const std::vector<std::string> names = rare_names();
  ASSERT_EQ(names.size(), 9u);
  std::size_t characters = 0;
  for (const std::string& name : names) {
    for (std::size_t at_byte = 0, length = 0; at_byte < name.size(); at_byte += length, ++characters) {
      (void)first_code_point(name.substr(at_byte), length);
    }
  }
  const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const float marker_v = at(13)->FindGlyph(static_cast<ImWchar>(U'丂'))->V0;

  ImDrawData& first = lay_out(names, 13);
  const Resolved resolved = resolve_glyphs(first, sink());
  EXPECT_FALSE(resolved.incomplete);
  EXPECT_EQ(static_cast<std::size_t>(resolved.drawn), characters);
  std::size_t quads = 0;
  for (int n = 0; n < first.CmdListsCount; ++n) {
    for (const ImDrawVert& v : first.CmdLists[n]->VtxBuffer) {
      EXPECT_NE(v.uv.y, marker_v);
      ++quads;
    }
  }
  EXPECT_EQ(quads, 4 * characters);

  // The same texels, box and advance as the toolkit's own builder bakes for each character.
  const auto latin = assets::latin_font(), cjk = assets::cjk_font();
  for (const std::string& name : names) {
    for (std::size_t at_byte = 0; at_byte < name.size();) {
      std::size_t length = 0;
      const char32_t c = first_code_point(name.substr(at_byte), length);
      at_byte += length;
      SCOPED_TRACE(code_point_text(c));
      // The space as well: the toolkit sets a font up only from a first source with a glyph.
      const ImWchar ranges[] = {0x20, 0x20, static_cast<ImWchar>(c), static_cast<ImWchar>(c), 0};
      ImFontAtlas reference;
      ImFontConfig config;
      config.FontDataOwnedByAtlas = false;
      config.OversampleH = config.OversampleV = 1;
      config.PixelSnapH = true;
      reference.AddFontFromMemoryTTF(const_cast<unsigned char*>(latin.data()), static_cast<int>(latin.size()), 13,
                                     &config, ranges);
      config.MergeMode = true;
      reference.AddFontFromMemoryTTF(const_cast<unsigned char*>(cjk.data()), static_cast<int>(cjk.size()), 13,
                                     &config, ranges);
      ASSERT_TRUE(reference.Build());
      const ImFontGlyph* baked = reference.Fonts[0]->FindGlyphNoFallback(static_cast<ImWchar>(c));
      const ImFontGlyph* ours = at(13)->FindGlyphNoFallback(static_cast<ImWchar>(c));
      ASSERT_NE(baked, nullptr);
      ASSERT_NE(ours, nullptr);
      EXPECT_EQ(ours->X0, baked->X0);
      EXPECT_EQ(ours->Y0, baked->Y0);
      EXPECT_EQ(ours->X1, baked->X1);
      EXPECT_EQ(ours->Y1, baked->Y1);
      EXPECT_EQ(ours->AdvanceX, baked->AdvanceX);
      const auto width = static_cast<int>(ours->X1 - ours->X0), height = static_cast<int>(ours->Y1 - ours->Y0);
      const auto our_x = static_cast<int>(ours->U0 * static_cast<float>(atlas.TexWidth) + 0.5f);
      const auto our_y = static_cast<int>(ours->V0 * static_cast<float>(atlas.TexHeight) + 0.5f);
      const auto baked_x = static_cast<int>(baked->U0 * static_cast<float>(reference.TexWidth) + 0.5f);
      const auto baked_y = static_cast<int>(baked->V0 * static_cast<float>(reference.TexHeight) + 0.5f);
      // One clear texel around the glyph, as in the toolkit's atlas.
      for (int y = -1; y <= height; ++y) {
        for (int x = -1; x <= width; ++x) {
          const bool inside = x >= 0 && y >= 0 && x < width && y < height;
          const std::uint8_t want =
              inside ? reference.TexPixelsAlpha8[(baked_y + y) * reference.TexWidth + baked_x + x] : 0;
          ASSERT_EQ(texels_[static_cast<std::size_t>((our_y + y) * atlas.TexWidth + our_x + x)], want)
              << "at " << x << "," << y;
        }
      }
    }
  }

  // The next frame lays the glyphs out with their coordinates and draws nothing.
  const int patches = patches_;
  const Resolved again = resolve_glyphs(lay_out(names, 13), sink());
  EXPECT_EQ(again.drawn, 0);
  EXPECT_FALSE(again.incomplete);
  EXPECT_EQ(patches_, patches);
}

TEST_F(GlyphsOnDemand, AFullCacheStartsOverBeforeTheNextFrame) {
  // 6,000 ideographs at 40 points do not fit the room; the frame shows what fits.
  std::vector<std::string> lines;
  for (char32_t c = 0x4E00, n = 0; n < 6000; ++c) {
    if (!Faces::embedded().find(c)) continue;
    if (n % 25 == 0) lines.emplace_back();
    lines.back() += utf8_of(c);
    ++n;
  }
  const Resolved full = resolve_glyphs(lay_out(lines, 40, {1200, 11000}), sink());
  EXPECT_TRUE(full.incomplete);
  EXPECT_GT(full.drawn, 1000);
  EXPECT_LT(full.drawn, 6000);

  // Before the next frame the cache empties its room; that frame draws its glyphs afresh.
  const int patches = patches_;
  begin_glyph_frame(sink());
  EXPECT_EQ(patches_, patches + 1);
  EXPECT_TRUE(std::all_of(texels_.end() - 4 * ImGui::GetIO().Fonts->TexWidth, texels_.end(),
                          [](std::uint8_t t) { return t == 0; }));
  const Resolved after = resolve_glyphs(lay_out({"一丁七"}, 40), sink());
  EXPECT_FALSE(after.incomplete);
  EXPECT_EQ(after.drawn, 3);
}

TEST_F(GlyphsOnDemand, AQuadCutByAClipRectangleWaitsForTheNextFrame) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {400, 300};
  io.DeltaTime = 1.0f / 60;
  ImGui::NewFrame();
  const ImVec4 clip{10, 10, 15, 40};  // cuts the glyph's right part off
  ImGui::GetForegroundDrawList()->AddText(at(18), 18, {10, 10}, 0xFFFFFFFF, "鼷", nullptr, 0, &clip);
  ImGui::Render();
  ImDrawData& frame = *ImGui::GetDrawData();
  const Resolved resolved = resolve_glyphs(frame, sink());
  EXPECT_TRUE(resolved.incomplete);
  EXPECT_EQ(resolved.drawn, 1);
  const ImFontGlyph* glyph = at(18)->FindGlyph(static_cast<ImWchar>(U'鼷'));
  for (int n = 0; n < frame.CmdListsCount; ++n) {
    for (const ImDrawVert& v : frame.CmdLists[n]->VtxBuffer) EXPECT_FALSE(v.uv.y >= glyph->V0 && v.uv.y <= glyph->V1);
  }
}

TEST(ShelfPacker, PlacesWithoutOverlapUntilFullAndStartsOverWhenCleared) {
  ShelfPacker packer(100, 40);
  struct Box {
    Spot at;
    int width, height;
  };
  std::vector<Box> placed;
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{30, 10}, {30, 12}, {40, 10}, {50, 10}, {20, 18}, {60, 5}}) {
    if (const auto spot = packer.place(width, height)) placed.push_back({*spot, width, height});
  }
  ASSERT_EQ(placed.size(), 5u);  // the last one has no room left below
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Box& a = placed[i];
    EXPECT_LE(a.at.x + a.width, 100);
    EXPECT_LE(a.at.y + a.height, 40);
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const Box& b = placed[j];
      const bool apart = a.at.x + a.width <= b.at.x || b.at.x + b.width <= a.at.x || a.at.y + a.height <= b.at.y ||
                         b.at.y + b.height <= a.at.y;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
  EXPECT_FALSE(packer.place(101, 1));
  EXPECT_FALSE(packer.place(0, 1));
  packer.clear();
  EXPECT_EQ(packer.place(100, 40), (Spot{0, 0}));
}

}  // namespace
}  // namespace ovrid_gui::fonts

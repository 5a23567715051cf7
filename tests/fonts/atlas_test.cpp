// The atlas as the program builds it: every character of the program's texts has a glyph at
// every size, and each size is rasterised for the window's pixels.

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdio>
#include <string>

#include "fonts/atlas.hpp"
#include "fonts/program_glyphs.hpp"

namespace ovrid_gui::fonts {
namespace {

class Atlas : public ::testing::Test {
 protected:
  void SetUp() override { ImGui::SetCurrentContext(gui_ = ImGui::CreateContext()); }
  void TearDown() override { ImGui::DestroyContext(gui_); }
  ImGuiContext* gui_ = nullptr;
};

std::string code_point_text(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

TEST_F(Atlas, EveryCharacterOfTheProgramsTextsHasAGlyphAtEverySize) {
  install(1.0f);
  ASSERT_FALSE(program_glyphs().empty());
  for (const float size : SIZES) {
    const ImFont* font = at(size);
    std::string missing;
    for (const char32_t c : program_glyphs()) {
      const bool drawable = c <= IM_UNICODE_CODEPOINT_MAX && font->FindGlyphNoFallback(static_cast<ImWchar>(c));
      if (!drawable) missing += " " + code_point_text(c);
    }
    EXPECT_TRUE(missing.empty()) << size << " px lacks" << missing;
  }
  for (const char32_t c : {U'…', U'青', U'★', U'，', U'：', U'A', U'·'}) {
    EXPECT_TRUE(at(40)->FindGlyphNoFallback(static_cast<ImWchar>(c))) << code_point_text(c);
  }
  // Server texts such as names can use any common character, at the sizes that show them.
  EXPECT_TRUE(at(16)->FindGlyphNoFallback(static_cast<ImWchar>(U'鹰')));
}

TEST_F(Atlas, EachSizeIsRasterisedForThePhysicalPixels) {
  install(2.0f);
  const ImGuiIO& io = ImGui::GetIO();
  EXPECT_FLOAT_EQ(at(40)->FontSize, 80.0f);
  EXPECT_FLOAT_EQ(at(15)->FontSize, 30.0f);
  EXPECT_FLOAT_EQ(io.FontDefault->FontSize * io.FontGlobalScale, BODY_SIZE);
  install(1.5f);
  EXPECT_FLOAT_EQ(at(18)->FontSize, 27.0f);
  // A size between two made ones takes the larger; one above them all the largest.
  EXPECT_EQ(at(17), at(18));
  EXPECT_EQ(at(90), at(40));
}

}  // namespace
}  // namespace ovrid_gui::fonts

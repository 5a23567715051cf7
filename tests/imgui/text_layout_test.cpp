/*
 * Checks that layout_labels measures each given label with the font it gets, keeps the colour, and
 * leaves an empty entry where a label is missing, so results line up with their labels.
 */
#include <gtest/gtest.h>

#include "imgui/text_layout.hpp"

namespace ovrid_gui::app {

using imgui::layout_labels;

namespace {

TEST(TextLayout, LabelsAreMeasuredWithTheFontAndGapsStayEmpty) {
  ImFontAtlas atlas;
  const ImFont* font = atlas.AddFontDefault();
  // Glyph sizes are there only once the atlas is built.
  ASSERT_TRUE(atlas.Build());

  const std::vector<std::optional<std::string>> labels{"ab", std::nullopt, "abab"};
  const auto layouts = layout_labels(labels, *font, 0xff00ff00);
  ASSERT_EQ(layouts.size(), 3u);
  ASSERT_TRUE(layouts[0] && layouts[2]);
  EXPECT_FALSE(layouts[1]);
  EXPECT_EQ(layouts[0]->text, "ab");
  EXPECT_EQ(layouts[2]->colour, 0xff00ff00u);
  EXPECT_GT(layouts[0]->size.x, 0.0f);
  EXPECT_FLOAT_EQ(layouts[2]->size.x, 2 * layouts[0]->size.x);  // the default font is monospaced
  EXPECT_FLOAT_EQ(layouts[0]->size.y, font->FontSize);
}

}  // namespace
}  // namespace ovrid_gui::app

// Shadowed text: a black shadow one point right and down, then the text, both anchored at the
// middle of their bottom edge on a whole physical pixel.

#include <gtest/gtest.h>

#include "paint/recording_painter.hpp"
#include "paint/shadowed_text.hpp"

namespace ovrid_gui::paint {
namespace {

// Runs the text functions on a recording painter and compares the two texts they leave, the shadow
// at index 0 and the text at index 1. That order matters, since the later text is painted over the
// earlier one. The cases cover where the pair is placed, how the fade scales both colours, and
// which font and fade the small variant uses.
TEST(ShadowedText, ShadowFirstThenTheTextOnTheSnappedAnchor) {
  RecordingPainter painter(1.5f);
  paint_shadowed_text(painter, {10.2f, 20.4f}, "名字", Font{13.0f, FontFamily::Monospace}, argb(0xFFF0E060), 1.0f);
  const auto texts = painter.all<shape::Text>();
  ASSERT_EQ(texts.size(), 2u);
  // The anchor is snapped once and the shadow is moved from the snapped point. At 1.5 pixels per
  // point its offset is 1.5 physical pixels, so the shadow itself need not lie on whole pixels.
  const Point anchor{10.0f, 31.0f / 1.5f};  // 15.3 and 30.6 physical pixels round to 15 and 31
  EXPECT_EQ(texts[0], (shape::Text{anchor + Point{1, 1}, CENTRE_BOTTOM, "名字", Font{13.0f, FontFamily::Monospace},
                                   Colour{0, 0, 0, 220}}));
  EXPECT_EQ(texts[1], (shape::Text{anchor, CENTRE_BOTTOM, "名字", Font{13.0f, FontFamily::Monospace},
                                   argb(0xFFF0E060)}));
}

TEST(ShadowedText, FadeScalesShadowAndText) {
  struct Case {
    float fade;
    Colour shadow, text;
  };
  // A fade above 1 is not cut to 1; each channel stops at 255 by itself. At 2.0 the shadow's alpha
  // 220 becomes 255, while the text's 0x3C doubles to 0x78.
  const Case cases[] = {
      {0.0f, CLEAR, CLEAR},
      {0.5f, Colour{0, 0, 0, 110}, argb(0x80781E0F)},  // 220 × 0.5 + 0.5 = 110.5; 0x1E × 0.5 + 0.5 = 15.5
      {2.0f, Colour{0, 0, 0, 255}, argb(0xFFFF783C)},
  };
  for (const Case& c : cases) {
    // A new painter for each case, so that indices 0 and 1 are this case's texts.
    RecordingPainter painter;
    paint_shadowed_text(painter, {0, 0}, "x", Font{}, argb(0xFFF03C1E), c.fade);
    const auto texts = painter.all<shape::Text>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].colour, c.shadow) << c.fade;
    EXPECT_EQ(texts[1].colour, c.text) << c.fade;
  }
}

TEST(ShadowedText, SmallIsTheProportionalFontAtElevenUnfaded) {
  RecordingPainter painter;
  paint_small_shadowed_text(painter, {4, 4}, "x", argb(0xFF4878D8));
  const auto texts = painter.all<shape::Text>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].font, (Font{11.0f, FontFamily::Proportional}));
  EXPECT_EQ(texts[1].colour, argb(0xFF4878D8));
  EXPECT_EQ(texts[0].colour.a, 220);
}

}  // namespace
}  // namespace ovrid_gui::paint

// Colour words, premultiplication, "colour times f" and the one conversion for the toolkit.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "paint/colour.hpp"

namespace ovrid_gui::paint {
namespace {

TEST(ColourWords, ReadRedGreenBlueAlphaFromTheWord) {
  constexpr Colour c = argb(0xFFF0E060);
  EXPECT_EQ(c, (Colour{0xF0, 0xE0, 0x60, 0xFF}));
  EXPECT_EQ(argb_word(c), 0xFFF0E060u);
  EXPECT_EQ(argb(0x5A000000), (Colour{0, 0, 0, 0x5A}));
}

TEST(ColourWords, PremultiplyRoundsHalvesUp) {
  // 128 × 128 / 255 = 64.25; 176 × 90 / 255 = 62.1; 144 × 90 / 255 = 50.8.
  EXPECT_EQ(argb_word(premultiply(0x80, 0x80, 0x80, 0x80)), 0x80404040u);
  EXPECT_EQ(argb_word(premultiply(176, 144, 255, 90)), 0x5A3E335Au);
  EXPECT_EQ(argb_word(premultiply(220, 204, 255, 120)), 0x78686078u);
  EXPECT_EQ(premultiply(200, 10, 30, 255), (Colour{200, 10, 30, 255}));
  EXPECT_EQ(premultiply(200, 10, 30, 0), CLEAR);
}

TEST(ColourTimes, EveryByteTimesFPlusAHalfTruncatedAndClamped) {
  struct Case {
    std::uint32_t word;
    float f;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {0xFFF0E060, 1.0f, 0xFFF0E060},
      {0xFFF0E060, 0.0f, 0x00000000},
      {0xFF010203, 0.5f, 0x80010102},  // 255 × 0.5 + 0.5 = 128; 1 × 0.5 + 0.5 = 1; 3 × 0.5 + 0.5 = 2
      {0x80402010, 3.0f, 0xFFC06030},  // 128 × 3 stops at 255
      {0xFFFFFFFF, -1.0f, 0x00000000},
      {0xFFFFFFFF, std::numeric_limits<float>::quiet_NaN(), 0x00000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(argb_word(scaled(argb(c.word), c.f)), c.expected) << std::hex << c.word << " × " << c.f;
  }
}

TEST(ToolkitWord, StraightAlphaInTheToolkitsByteOrder) {
  struct Case {
    std::uint32_t argb;
    std::uint32_t straight_abgr;
  };
  const Case cases[] = {
      {0xFFF07060, 0xFF6070F0},  // opaque: only the byte order changes
      {0x00000000, 0x00000000},
      {0x00102030, 0x00000000},  // fully clear, whatever the channels say
      {0x80404040, 0x80808080},  // 64 × 255 / 128 = 127.5, rounded
      {0x5A000000, 0x5A000000},
      {0x5A3E335A, 0x5AFF91B0},  // the premultiplied (176, 144, 255) at alpha 90, back to its channels
      {0x40FF0000, 0x400000FF},  // a channel above its alpha stops at 255
  };
  for (const Case& c : cases) {
    EXPECT_EQ(straight_word(argb(c.argb)), c.straight_abgr) << std::hex << c.argb;
  }
}

}  // namespace
}  // namespace ovrid_gui::paint

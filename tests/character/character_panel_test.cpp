// The character panel: the experience each level needs, the stat rows by class, the plus boxes
// and what the panel shows of the character.

#include <gtest/gtest.h>

#include "character/character_panel.hpp"
#include "character/experience.hpp"
#include "kit/recorded.hpp"

namespace ovrid_gui::character {
namespace {

using paint::Rect;

// With its corner at zero, the expected rectangles below read directly as offsets inside the
// panel.
constexpr Rect PANEL{0, 0, 300, 500};

// From level 2 to 600 the totals fit 10 * (level + 8) * (level - 1)^2: level 10 gives 10 * 18 * 81
// = 14580. Level 1 gives 100 where that would give 0, and level 601 lies above the 2192400000 it
// would give, so more is added from there on.
TEST(Experience, EachLevelsTotal) {
  const std::pair<std::uint32_t, std::uint64_t> cases[] = {
      {1, 100},          {2, 100},          {3, 440},          {4, 1080},         {5, 2080},
      {10, 14580},       {100, 10585080},   {600, 2181510080}, {601, 2196651112},
  };
  for (const auto& [level, total] : cases) EXPECT_EQ(exp_to_reach(level), total) << level;
  // Levels 611 and 612 lie on either side of the cap, which the next test relies on.
  EXPECT_LE(exp_to_reach(611), SHOWN_EXPERIENCE_CAP);
  EXPECT_GT(exp_to_reach(612), SHOWN_EXPERIENCE_CAP);
  EXPECT_EQ(exp_to_reach(65535), std::numeric_limits<std::uint64_t>::max()) << "saturates, never wraps";
}

TEST(Experience, TheShownNextLevelIsCapped) {
  ovrid_client::client::OwnCharacter own;
  own.experience = 7;
  // The text shows the total for the level after the current one: level 2 shows the 440 of level
  // 3, and level 611 would show that of 612, which is over the cap.
  own.level = 2;
  EXPECT_EQ(experience_text(own), "经验值 : 7 / 440");
  own.level = 611;
  EXPECT_EQ(experience_text(own), "经验值 : 7 / 4200000000");
}

TEST(CharacterPanel, StatRowsAndPlusBoxesByClass) {
  // Only class bytes 128 to 159 have the fifth row, and 127 and 160 test both edges of that range.
  const std::pair<ovrid_client::ClassByte, std::size_t> rows[] = {{0, 4}, {127, 4}, {128, 5}, {159, 5}, {160, 4}};
  for (const auto& [class_byte, n] : rows) EXPECT_EQ(stat_rows(PANEL, class_byte).size(), n) << int{class_byte};

  const auto five = stat_rows(PANEL, 128);  // pitch (500 - 40 - 152) / 5 = 61.6
  EXPECT_EQ(five[0], (Rect{8, 152, 148, 176}));
  EXPECT_FLOAT_EQ(five[4].top, 152 + 4 * 61.6f);
  const auto buttons = point_buttons(PANEL, 128);
  ASSERT_EQ(buttons.size(), 5u);
  EXPECT_EQ(buttons[4].stat, StatKind::Command);
  // The box is 24 wide and ends 8 short of the panel's right edge: 300 - 8 = 292, and 292 - 24 =
  // 268. It shares its top and bottom with the stat row.
  EXPECT_EQ(buttons[0].rect, (Rect{268, 152, 292, 176}));
}

class CharacterPanelPaint : public ::testing::Test {
 protected:
  CharacterPanelPaint() {
    own.name = "Aria";
    own.class_byte = 64;
    own.level = 9;
    own.strength = 25;
    // The two speeds differ, so the painted text tells which of them was chosen.
    own.speeds = ovrid_client::world::AttackSpeeds{30, 12};
  }
  // Clears and refills the one shared painter and returns a reference to it, so a result kept from
  // an earlier call shows the new drawing after the next. Read what you need before painting
  // again.
  const paint::RecordingPainter& paint(bool in_flight = false, panels::Pointer pointer = std::nullopt) {
    painter.clear();
    paint_panel(painter, PANEL, own, in_flight, pointer);
    return painter;
  }
  ovrid_client::client::OwnCharacter own;
  paint::RecordingPainter painter;
};

TEST_F(CharacterPanelPaint, WithoutPointsThePointsBoxStaysAndThePlusBoxesGo) {
  paint();
  EXPECT_TRUE(test::text_of(painter, "升级点数 : 0"));
  EXPECT_TRUE(test::text_of(painter, "(弓箭手)"));
  EXPECT_TRUE(test::text_of(painter, "经验值 : 0 / 14580"));
  EXPECT_TRUE(test::text_of(painter, "攻击速度 : 30")) << "the attack speed for a non-wizard";
  // The plus signs are the only lines the panel draws, so no lines means no boxes.
  EXPECT_TRUE(painter.all<paint::shape::Line>().empty());
  const auto bold = painter.all<paint::shape::Text>();
  EXPECT_EQ(std::ranges::count(bold, std::string("力量 : 25"), &paint::shape::Text::text), 2) << "drawn twice";
}

TEST_F(CharacterPanelPaint, PlusBoxesLightUpUnlessARequestWaits) {
  own.free_points = 3;
  const Rect first = point_buttons(PANEL, own.class_byte)[0].rect;
  const auto& hovered = paint(false, paint::Point{first.right, first.bottom});
  EXPECT_TRUE(test::filled(hovered, first, paint::abgr(0xff2830e0))) << "edges included";
  EXPECT_TRUE(test::filled(hovered, point_buttons(PANEL, own.class_byte)[1].rect, paint::abgr(0xff1818b0)));
  const auto lines = hovered.all<paint::shape::Line>();
  // Two strokes for each of the four rows of this class. A stroke is 14.4 long, 0.6 of the 24 wide
  // box.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_NEAR(lines[0].to.x - lines[0].from.x, 14.4f, 1e-4);
  EXPECT_EQ(lines[0].stroke, (paint::Stroke{3.0f, paint::abgr(0xffffffff)}));

  // The pointer is still on the first box, yet a waiting request keeps it in the dull colour.
  const auto& waiting = paint(true, paint::Point{first.right, first.bottom});
  EXPECT_TRUE(test::filled(waiting, first, paint::abgr(0xff24245c)));
  EXPECT_EQ(waiting.all<paint::shape::Line>()[0].stroke.colour, paint::abgr(0xff80c0f0));

  own.class_byte = 16;
  EXPECT_TRUE(test::text_of(paint(), "攻击速度 : 12")) << "a wizard sees the magic speed";
}

}  // namespace
}  // namespace ovrid_gui::character

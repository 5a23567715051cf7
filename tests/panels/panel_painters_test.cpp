// The panel painters: what each draws, in which colours, where, and when it lights up. Colours
// are written here as the panels' own words, alpha in the top byte and red in the lowest.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "paint/recording_painter.hpp"
#include "panels/item_look.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::panels {


namespace {

using paint::Colour;
using paint::Rect;
using paint::RecordingPainter;
namespace shape = paint::shape;

// Splits the packed word from its lowest byte up, each cast dropping the higher bits:
// word(0xff1c1416) gives red 0x16, green 0x14, blue 0x1c and alpha 0xff. The expected values can
// thus stay in the panels' own notation while the recorder is compared in Colour.
constexpr Colour word(std::uint32_t abgr) {
  return {static_cast<std::uint8_t>(abgr), static_cast<std::uint8_t>(abgr >> 8), static_cast<std::uint8_t>(abgr >> 16),
          static_cast<std::uint8_t>(abgr >> 24)};
}

PlacedItem item_at(Rect rect, std::uint8_t group, std::uint8_t index, std::uint8_t level = 0,
                   std::uint8_t excellent = 0) {
  PlacedItem item;
  item.rect = rect;
  item.item.group = group;
  item.item.index = index;
  item.item.level = level;
  // Byte 3 of the raw item carries the excellent options, so the tests pass the whole byte here,
  // including the two high bits that the painter has to ignore.
  item.item.raw[3] = excellent;
  return item;
}

TEST(DigitGroups, CommasBeforeEveryGroupOfFour) {
  // Groups are counted from the right, four digits each: 12345 splits into 1 and 2345. 9999 is the
  // largest amount without a comma, and the largest 32-bit amount needs two.
  const std::pair<std::uint32_t, std::string_view> cases[] = {
      {0, "0"}, {9999, "9999"}, {12345, "1,2345"}, {2000000, "200,0000"}, {100000000, "1,0000,0000"},
      {4294967295u, "42,9496,7295"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(fmt_digit_groups(amount), text) << amount;
}

TEST(PanelFrame, FillBorderTitleBarTitleAndCloseBox) {
  RecordingPainter painter;
  paint_panel_frame(painter, {100, 50, 340, 450}, "背包", std::nullopt);
  // The recorder keeps drawing order, so the indices also fix the layering: the panel body first,
  // then the title bar and the close box over it.
  const auto fills = painter.all<shape::FilledRect>();
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0], (shape::FilledRect{{100, 50, 340, 450}, word(0xff1c1416)}));
  // The bar lies 8 points in from the left, top and right edges and is 22 high. The title below is
  // centred in it: (108 + 332) / 2 = 220 and (58 + 80) / 2 = 69.
  EXPECT_EQ(fills[1], (shape::FilledRect{{108, 58, 332, 80}, word(0xff0c0808)}));
  // A 24-point square, 8 in from the panel's left and bottom edges: 450 - 8 = 442. Its sign is
  // drawn at the centre, (120, 430).
  EXPECT_EQ(fills[2], (shape::FilledRect{{108, 418, 132, 442}, word(0xff322a2c)}));  // the close box
  const auto borders = painter.all<shape::StrokedRect>();
  ASSERT_EQ(borders.size(), 2u);
  EXPECT_EQ(borders[0], (shape::StrokedRect{{100, 50, 340, 450}, {2.0f, word(0xff507a8a)}}));
  const auto texts = painter.all<shape::Text>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], (shape::Text{{220, 69}, paint::CENTRE, "背包", paint::Font{15}, word(0xffccffff)}));
  EXPECT_EQ(texts[1], (shape::Text{{120, 430}, paint::CENTRE, "×", paint::Font{18}, word(0xff90c0d0)}));
}

TEST(Buttons, LightUpOnlyUnderAPresentPointerEdgesIncluded) {
  const Rect r{10, 10, 50, 30};
  struct Case {
    Pointer pointer;
    bool lit;
  };
  // The second and third pointers lie exactly on two edges each, left with bottom and right with
  // top, so all four edges count as inside. The last is half a point past the right edge and must
  // not light the button.
  const Case cases[] = {{std::nullopt, false}, {paint::Point{10, 30}, true}, {paint::Point{50, 10}, true},
                        {paint::Point{50.5f, 20}, false}};
  for (const Case& c : cases) {
    RecordingPainter button;
    paint_button(button, r, "确定", 13.0f, c.pointer);
    EXPECT_EQ(button.all<shape::FilledRect>().at(0).colour, c.lit ? word(0xff52464a) : word(0xff322a2c));
    EXPECT_EQ(button.all<shape::Text>().at(0).colour, c.lit ? word(0xffffffff) : word(0xff90c0d0));

    // An enabled action button answers the pointer with its fill alone; its label keeps one
    // colour, unlike the plain button, which changes both.
    RecordingPainter enabled;
    paint_action_button(enabled, r, "合成", true, c.pointer);
    EXPECT_EQ(enabled.all<shape::FilledRect>().at(0).colour, c.lit ? word(0xff78525c) : word(0xff583c44));
    EXPECT_EQ(enabled.all<shape::Text>().at(0).colour, word(0xffece6e6));

    // A disabled action button has the plain button's resting fill and must look the same for
    // every pointer in the table, even one that lies on it.
    RecordingPainter disabled;
    paint_action_button(disabled, r, "合成", false, c.pointer);
    EXPECT_EQ(disabled.all<shape::FilledRect>().at(0).colour, word(0xff322a2c));
    EXPECT_EQ(disabled.all<shape::Text>().at(0).colour, word(0xffa0969a));
  }
}

TEST(ItemGrid, CellsOnA28PointPitchAndEmptyGridsKeepTheirBackground) {
  RecordingPainter painter;
  // The returned rect is the whole grid: two columns of 28 take x from 8 to 64, one row takes y
  // from 242 to 270. Callers can place what follows from it.
  EXPECT_EQ(paint_item_grid(painter, 8, 242, 2, 1), (Rect{8, 242, 64, 270}));
  const auto fills = painter.all<shape::FilledRect>();
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0], (shape::FilledRect{{8, 242, 64, 270}, word(0xff100c0c)}));
  // The second cell starts at 8 + 28 = 36 and is drawn one point in on each side, 37 to 63, which
  // leaves a two-point gap between neighbouring cells.
  EXPECT_EQ(fills[2], (shape::FilledRect{{37, 243, 63, 269}, word(0xff322a2c)}));
  EXPECT_EQ(painter.all<shape::StrokedRect>().at(1), (shape::StrokedRect{{37, 243, 63, 269}, {1, word(0xff52464a)}}));

  RecordingPainter empty;
  // No columns give a rect of zero width that still has its full height, 242 + 3 * 28 = 326. The
  // one recorded shape is the background, so no cell is drawn.
  EXPECT_EQ(paint_item_grid(empty, 8, 242, 0, 3), (Rect{8, 242, 8, 326}));
  EXPECT_EQ(empty.recorded().size(), 1u);
}

// A picture of `width` letters across and 4 rows.
std::vector<std::string_view> picture_rows(std::size_t width) {
  // Static because the returned views point into this string and are used after the function
  // returns. Its 20 letters are also the widest picture it can give; a larger width would be cut
  // to 20.
  static const std::string row(20, 'a');
  return std::vector<std::string_view>(4, std::string_view(row).substr(0, width));
}

TEST(Item, PicturesAreCentredAtMostTwoPointsPerLetter) {
  const ovrid_client::data::ItemAttrs attrs;
  // A letter takes at most 2 points, so 7 letters are 14 wide in a 28-point item. Twenty letters
  // at 2 would need 40, so they shrink to 28 / 20 = 1.4 and fill the width.
  for (const auto& [width, cell] : {std::pair{std::size_t{7}, 2.0f}, std::pair{std::size_t{20}, 1.4f}}) {
    const auto rows = picture_rows(width);
    RecordingPainter painter;
    paint_item(painter, item_at({100, 100, 128, 128}, 0, 0), attrs, arts::Look{rows, {}});
    const auto fills = painter.all<shape::FilledRect>();
    ASSERT_EQ(fills.size(), 1u + 4u);  // the frame, then each row of one letter as one run
    EXPECT_EQ(fills[0], (shape::FilledRect{{101, 101, 127, 127}, word(0xff322a2c)}));
    // 114 is the middle of the item's 100 to 128. Seven letters run from 107 to 121, twenty from
    // 100 to 128; both ends are rounded to whole points.
    const float left = 114 - static_cast<float>(width) * cell / 2;
    EXPECT_FLOAT_EQ(fills[1].rect.left, std::round(left)) << width;
    EXPECT_FLOAT_EQ(fills.back().rect.right, std::round(left + static_cast<float>(width) * cell)) << width;
  }
}

TEST(Item, ExcellentBordersAndLevelMarks) {
  const ovrid_client::data::ItemAttrs attrs;
  const auto rows = picture_rows(7);
  struct Case {
    std::uint8_t group, index, level, excellent;
    bool picture;
    Colour border;
    std::optional<std::string> level_mark;
  };
  // A picture gets the plain border or the excellent one; without a picture the border is a
  // lighter group colour unless the item is excellent. Item 13/37 stays plain even with all six
  // option bits set. The lightened values fit 1.6 times each channel, rounded: red 0x7a is 122,
  // and 195 is 0xC3.
  const Case cases[] = {
      {0, 3, 0, 0x00, true, word(0xff52464a), std::nullopt},
      {0, 3, 7, 0x01, true, word(0xff80ff70), "+7"},
      {0, 3, 0, 0xC0, true, word(0xff52464a), std::nullopt},  // only the low six bits are options
      {13, 37, 0, 0x3F, true, word(0xff52464a), std::nullopt},
      {13, 37, 0, 0x3F, false, Colour{0xC3, 0xA3, 0x3A, 0xFF}, std::nullopt},  // lighten(0xff24667a)
      {7, 2, 11, 0x02, false, word(0xff80ff70), "+11"},
      {6, 2, 0, 0x00, false, Colour{0x93, 0x6D, 0x46, 0xFF}, std::nullopt},  // lighten(0xff2c445c)
  };
  for (const Case& c : cases) {
    RecordingPainter painter;
    const std::optional<arts::Look> art = c.picture ? std::optional(arts::Look{rows, {}}) : std::nullopt;
    paint_item(painter, item_at({0, 0, 28, 28}, c.group, c.index, c.level, c.excellent), attrs, art);
    EXPECT_EQ(painter.all<shape::StrokedRect>().at(0).stroke.colour, c.border) << int(c.group) << "," << int(c.index);
    std::optional<std::string> mark;
    // Without a picture the item's name is recorded as text too, so the level mark is picked out
    // by its plus sign. Comparing after the loop also catches a mark drawn at level 0, where none
    // is expected.
    for (const shape::Text& t : painter.all<shape::Text>()) {
      if (t.text.starts_with("+")) {
        mark = t.text;
        EXPECT_EQ(t.colour, word(0xff30c8f0));
        EXPECT_EQ(t.anchor, paint::RIGHT_BOTTOM);
        // The mark hangs from its bottom-right corner, and sits one point further in on both axes
        // when the item is drawn as a box.
        EXPECT_EQ(t.at, (c.picture ? paint::Point{26, 27} : paint::Point{25, 26}));
      }
    }
    EXPECT_EQ(mark, c.level_mark) << int(c.group) << "," << int(c.index);
  }
}

TEST(Item, WithoutAPictureABoxInTheGroupColourWithTheNameCut) {
  ovrid_client::data::ItemAttrs attrs;
  attrs.by_code[{0, 1}] = {"短剑长长", {1, 1}};
  struct Case {
    std::uint8_t group, index;
    float width;
    std::string_view name;
  };
  // The name is cut to two characters for each 28 points of width. Code texts are the group as one
  // hexadecimal digit and the index as two, so 14/13 reads E-0D and fits whole in 56 points.
  const Case cases[] = {
      {15, 3, 28, "F-"},       // unknown: the code's text, 2 characters in a one-cell item
      {14, 13, 56, "E-0D"},
      {0, 1, 28, "短剑"},      // characters, not bytes
      {0, 1, 56, "短剑长长"},
  };
  for (const Case& c : cases) {
    RecordingPainter painter;
    paint_item(painter, item_at({0, 0, c.width, 28}, c.group, c.index), attrs, std::nullopt);
    const auto texts = painter.all<shape::Text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.name);
    EXPECT_EQ(texts[0].font, paint::Font{12});
    EXPECT_EQ(texts[0].at, (paint::Point{c.width / 2, 14}));
    // The name is the last shape recorded, so this is its clip: the item's rect drawn in by 2
    // points on every side.
    EXPECT_EQ(painter.recorded().back().clip, (Rect{2, 2, c.width - 2, 26}));  // the name stays in its box
    EXPECT_EQ(painter.all<shape::FilledRect>().at(0).colour, group_colour({c.group, c.index}));
  }
  EXPECT_EQ(item_code_text({15, 3}), "F-03");
}

TEST(Item, GroupColours) {
  struct Case {
    std::uint8_t group, index;
    std::uint32_t fill;
  };
  // Groups 12 and 14 choose by index, so several of their items are listed; 14/0 and 14/11 share a
  // colour while 14/5 between them has its own. Groups past 15 take the colour of group 0.
  const Case cases[] = {
      {0, 9, 0xff5c4c44},   {5, 0, 0xff5c4c44},   {6, 3, 0xff2c445c},   {7, 0, 0xff6a5c2c},   {11, 38, 0xff6a5c2c},
      {12, 15, 0xff8c3c7a}, {12, 3, 0xff7a3c4a},  {13, 5, 0xff24667a},  {14, 13, 0xff8c3c7a}, {14, 31, 0xff8c3c7a},
      {14, 5, 0xff9c3c2c},  {14, 0, 0xff2c2c8c},  {14, 11, 0xff2c2c8c}, {14, 12, 0xff305a6a}, {14, 40, 0xff305a6a},
      {15, 2, 0xff48606a},  {16, 0, 0xff5c4c44},  {255, 255, 0xff5c4c44},
  };
  for (const Case& c : cases) EXPECT_EQ(group_colour({c.group, c.index}), word(c.fill)) << int(c.group) << "," << int(c.index);
}

TEST(ItemLook, TheTablesStraightColoursBecomePremultiplied) {
  const std::array<std::string_view, 1> rows{"oa"};
  // Each colour channel is scaled by alpha: 0x80 * 0x80 / 0xFF is about 64, or 0x40. Full alpha
  // leaves a colour as it is, and zero alpha gives CLEAR whatever the other bytes hold.
  const items::ItemPicture picture{rows, {0xFF181818, 0x80808080, 0x00FFFFFF, 0xFFC89058, 0xFF000000, 0xFF000000}};
  const arts::Look look = item_look(picture);
  // Comparing the data pointers shows that the look views the picture's own rows and does not copy
  // them, so the rows must outlive the look.
  EXPECT_EQ(look.rows.data(), rows.data());
  EXPECT_EQ(look.palette.colours[0], paint::argb(0xFF181818));
  EXPECT_EQ(look.palette.colours[1], paint::argb(0x80404040));
  EXPECT_EQ(look.palette.colours[2], paint::CLEAR);
  EXPECT_EQ(look.palette.colours[3], paint::argb(0xFFC89058));
}

TEST(ItemLook, UserLooksReplaceTheBuiltInPicturesOfListedCodes) {
  // Static storage keeps these rows alive for the looks that view them, and their address tells
  // the user's look from a built-in one in the checks below.
  static constexpr std::string_view own_rows[] = {"oo", "oo"};
  arts::Looks user;
  user.items[{0, 1}] = arts::Look{own_rows, {}};
  user.items[{9, 200}] = arts::Look{own_rows, {}};
  const auto record = [](std::uint8_t group, std::uint8_t index) {
    items::ItemRecord item;
    item.group = group;
    item.index = index;
    return item;
  };
  EXPECT_EQ(item_art_look(record(0, 1), nullptr)->rows.data(), items::item_art_entry({0, 1})->picture.rows.data());
  EXPECT_EQ(item_art_look(record(0, 1), &user)->rows.data(), own_rows);
  EXPECT_EQ(item_art_look(record(0, 0), &user)->rows.data(), items::item_art_entry({0, 0})->picture.rows.data());
  // Item 9/200 has no built-in look, and the user's entry does not add one: user looks only
  // replace pictures that exist.
  EXPECT_FALSE(item_art_look(record(9, 200), &user));
  EXPECT_FALSE(item_art_look(record(9, 200), nullptr));
}

TEST(ZenField, LabelBoxAndABoldAmountUnderTheRectAbove) {
  RecordingPainter painter;
  paint_zen_field(painter, {8, 242, 232, 466}, 12345);
  // The field hangs 8 points under the given rect, 466 + 8 = 474, and is 22 high. It starts 28 in
  // from the left to leave room for the label, and both texts sit on its middle line, y 485.
  EXPECT_EQ(painter.all<shape::FilledRect>().at(0), (shape::FilledRect{{36, 474, 232, 496}, word(0xff100c0c)}));
  EXPECT_EQ(painter.all<shape::StrokedRect>().at(0).stroke.colour, word(0xff52464a));
  const auto texts = painter.all<shape::Text>();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], (shape::Text{{12, 485}, paint::LEFT_CENTRE, "金", paint::Font{14}, word(0xff30c8f0)}));
  const paint::Font mono{13, paint::FontFamily::Monospace};
  EXPECT_EQ(texts[1], (shape::Text{{226, 485}, paint::RIGHT_CENTRE, "1,2345", mono, word(0xff4040f0)}));
  // The same amount again, one point to the left: the two overlapping drawings thicken the digits
  // and so make them bold.
  EXPECT_EQ(texts[2], (shape::Text{{225, 485}, paint::RIGHT_CENTRE, "1,2345", mono, word(0xff4040f0)}));
}

}  // namespace
}  // namespace ovrid_gui::panels

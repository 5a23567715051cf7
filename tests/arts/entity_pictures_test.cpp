// The entity pictures as given: their sizes, the outlaw palettes and the ground icons' clear rows.

#include <gtest/gtest.h>

#include "arts/entity_pictures.hpp"

namespace ovrid_gui::arts {


namespace {

// A scale of 1 gives each cell a side of 1, so the size that comes back counts columns and rows.
paint::Size cells(arts::PictureRows rows) { return arts::picture_size(rows, 1.0f); }

TEST(EntityPictures, SizesInCells) {
  struct Case {
    std::string_view name;
    arts::PictureRows rows;
    paint::Size size;
  };
  const Case cases[] = {
      {"class 0", CLASS_FIGURES[0], {10, 10}},       {"class 4", CLASS_FIGURES[4], {10, 10}},
      {"small wings", WING_PICTURES.small, {14, 5}}, {"wide wings", WING_PICTURES.wide, {18, 6}},
      {"great wings", WING_PICTURES.great, {20, 8}}, {"cape", WING_PICTURES.cape, {12, 6}},
      {"soul", SOUL_PICTURE, {10, 8}},               {"money", MONEY_PICTURE, {8, 8}},
      {"item", ITEM_PICTURE, {8, 8}},                {"quest weapon", QUEST_WEAPON_PICTURES[2], {8, 8}},
      {"monster", FALLBACK_PICTURES.monster, {8, 8}}, {"pet", FALLBACK_PICTURES.pet, {8, 8}},
      {"NPC", FALLBACK_PICTURES.npc, {8, 8}},        {"gate", FALLBACK_PICTURES.gate, {10, 10}},
      {"statue", FALLBACK_PICTURES.statue, {8, 10}}, {"merle", MERLE_PICTURE, {8, 8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cells(c.rows), c.size) << c.name;
    // Holds each row to the first row's length, so that a ragged row fails under the picture's
    // name.
    for (std::string_view row : c.rows) EXPECT_EQ(row.size(), c.rows.front().size()) << c.name;
  }
}

TEST(EntityPictures, OutlawsDifferOnlyInTheirRedOutline) {
  // The first OUTLAW_PALETTES entries are the plain palettes and the next run repeats them in the
  // same order, so outlaw i stands at OUTLAW_PALETTES + i. Slot 0 is the outline; slots 1 to 5
  // must match.
  for (std::size_t i = 0; i < OUTLAW_PALETTES; ++i) {
    const Palette& plain = CLASS_PALETTES[i];
    const Palette& outlaw = CLASS_PALETTES[OUTLAW_PALETTES + i];
    EXPECT_EQ(outlaw.colours[0], paint::argb(0xFFE02828)) << i;
    EXPECT_NE(plain.colours[0], outlaw.colours[0]) << i;
    for (std::size_t slot = 1; slot < 6; ++slot) EXPECT_EQ(plain.colours[slot], outlaw.colours[slot]) << i;
  }
}

TEST(EntityPictures, GroundIconsSitAtTheBottomOfTheirBox) {
  // Row 0 is the top. Each last check finds a drawn row, which pins the number of clear rows
  // exactly: one for money, two for an item.
  EXPECT_EQ(MONEY_PICTURE[0], "........");
  EXPECT_NE(MONEY_PICTURE[1], "........");
  EXPECT_EQ(ITEM_PICTURE[0], "........");
  EXPECT_EQ(ITEM_PICTURE[1], "........");
  EXPECT_NE(ITEM_PICTURE[2], "........");
}

TEST(EntityPictures, ClassIndexIsTheTopThreeBitsCappedAtFour) {
  // The index is the byte divided by 32, at most 4: 31 gives 0, 32 gives 1, and 160 would give 5
  // but is capped to 4.
  const std::pair<std::uint8_t, std::size_t> cases[] = {{0, 0}, {31, 0}, {32, 1}, {64, 2}, {96, 3},
                                                        {128, 4}, {160, 4}, {255, 4}};
  // The cast makes a failure print a number, since a uint8_t is streamed as a character.
  for (const auto& [byte, index] : cases) EXPECT_EQ(class_index(byte), index) << int(byte);
}

}  // namespace
}  // namespace ovrid_gui::arts

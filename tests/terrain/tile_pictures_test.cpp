// Every row of the tile picture tables, cell for cell: each case names a tile whose hash gives the
// variant it shows (its base parity, whether and where its mark falls).

#include <gtest/gtest.h>

#include "terrain/picture_art.hpp"
#include "terrain/tile_picture.hpp"

namespace ovrid_gui::terrain {
namespace {

using test::Art;


// One tile and the picture expected of it. The hash cannot be given directly: it follows from x
// and y, so a new case needs coordinates whose hash falls on the wanted variant. Letters have a
// meaning only inside their own case, and upper and lower case differ: 'f' is the ember dot in one
// square map case and the floor in another. A letter of the art that the legend lacks fails the
// case.
struct Case {
  const char* name;
  MapClass map_class;
  std::int32_t x, y;
  std::uint8_t attribute;
  const char* legend;
  Art art;
};

// Repeats one row eight times, for pictures that do not change from row to row; ALL("jfffffff") is
// a joint down column 0. The row must have eight letters, or matches_art fails at row 0.
constexpr Art ALL(std::string_view row) { return {row, row, row, row, row, row, row, row}; }

// Marks are placed relative to a point taken from the hash: the grass tuft at p = 3, q = 4 covers
// (4, 4), (3, 5) and (4, 5), and with hash 0 the same shape covers (1, 0), (0, 1) and (1, 1).
// Shade and joint are chosen apart: the castle floor at (13, 76) has the odd-hash colour, yet its
// joint is in column 0 because y is even. Plain maps compare whole attribute values, so 13 is not
// drawn like 12. Castle maps test bits in order, so 12 is a portcullis at (13, 76) but dark at
// (20, 25).
const Case CASES[] = {
    // Plain maps.
    {"grass, even hash, tuft from p = 3, q = 4", MapClass::Plain, 1, 18, 0, "g=FF3E7A34 t=FF2E5E28",
     {"gggggggg", "gggggggg", "gggggggg", "gggggggg", "ggggtggg", "gggttggg", "gggggggg", "gggggggg"}},
    {"grass, odd hash, no tuft", MapClass::Plain, 1, 3, 0, "G=FF448238", ALL("GGGGGGGG")},
    {"grass at (0, 0): hash 0, tuft in the corner", MapClass::Plain, 0, 0, 0, "g=FF3E7A34 t=FF2E5E28",
     {"gtgggggg", "ttgggggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg"}},
    {"safe zone, even y and hash: joint in column 0", MapClass::Plain, 1, 2, 1, "s=FF9C9280 j=FF7A7060",
     {"jjjjjjjj", "jsssssss", "jsssssss", "jsssssss", "jsssssss", "jsssssss", "jsssssss", "jsssssss"}},
    {"safe zone, odd y and hash: joint in column 4", MapClass::Plain, 1, 1, 1, "S=FFA69C8A j=FF7A7060",
     {"jjjjjjjj", "SSSSjSSS", "SSSSjSSS", "SSSSjSSS", "SSSSjSSS", "SSSSjSSS", "SSSSjSSS", "SSSSjSSS"}},
    {"attribute 4", MapClass::Plain, 1, 1, 4, "d=FF2A3A24 l=FF465A3A",
     {"dddddddd", "dllllldd", "dldddddd", "dldddddd", "dldddddd", "dldddddd", "dddddddd", "dddddddd"}},
    {"attribute 5", MapClass::Plain, 1, 1, 5, "b=FF7A3A2C m=FF5C281E",
     {"bbbbbbbb", "bbbbbbbb", "bbbbbbbb", "mmmmmmmm", "bbbbbbbb", "bbbbbbbb", "bbbbbbbb", "mmmmmmmm"}},
    {"attribute 8 with its dot", MapClass::Plain, 1, 6, 8, "v=FF0C0E1A o=FF303450",
     {"vvvvvvvv", "vvvvovvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv"}},
    {"attribute 12 is attribute 8's picture", MapClass::Plain, 1, 6, 12, "v=FF0C0E1A o=FF303450",
     {"vvvvvvvv", "vvvvovvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv"}},
    {"attribute 8 without a dot", MapClass::Plain, 1, 1, 8, "v=FF0C0E1A", ALL("vvvvvvvv")},
    {"attribute 2", MapClass::Plain, 1, 6, 2, "r=FF3A322A", ALL("rrrrrrrr")},
    {"attribute 13", MapClass::Plain, 1, 6, 13, "r=FF3A322A", ALL("rrrrrrrr")},
    {"attribute 255", MapClass::Plain, 1, 6, 255, "r=FF3A322A", ALL("rrrrrrrr")},

    // Verad Erizad maps, in the order the rows are tested.
    {"castle: portcullis (bit 0x04 in the gate area)", MapClass::VeradErizad, 14, 77, 4,
     "p=FF1C1A20 q=FF706C78 r=FF585460",
     {"pqpqpqpq", "pqpqpqpq", "pqpqpqpq", "rrrrrrrr", "pqpqpqpq", "pqpqpqpq", "pqpqpqpq", "pqpqpqpq"}},
    {"castle: both bits in the gate area are the portcullis", MapClass::VeradErizad, 13, 76, 12,
     "p=FF1C1A20 q=FF706C78 r=FF585460",
     {"pqpqpqpq", "pqpqpqpq", "pqpqpqpq", "rrrrrrrr", "pqpqpqpq", "pqpqpqpq", "pqpqpqpq", "pqpqpqpq"}},
    {"castle: wall, even x", MapClass::VeradErizad, 20, 30, 4, "w=FF34303A m=FF242028 h=FF44404A",
     {"wwmwwwww", "whhwwwww", "wwmwwwww", "mmmmmmmm", "wwwwwwmw", "wwwwwwmw", "wwwwwwmw", "mmmmmmmm"}},
    {"castle: wall, odd x", MapClass::VeradErizad, 21, 30, 4, "w=FF34303A m=FF242028 h=FF44404A",
     {"wwwwwwmw", "whhwwwmw", "wwwwwwmw", "mmmmmmmm", "wwmwwwww", "wwmwwwww", "wwmwwwww", "mmmmmmmm"}},
    {"castle: dark bridge at x = 13 has its marks", MapClass::VeradErizad, 13, 72, 8, "n=FF0A0610 s=FF5A5660",
     {"nnnnnnnn", "nnnnnnnn", "nnnnnnnn", "nssnnssn", "nnnnnnnn", "nnnnnnnn", "nnnnnnnn", "nnnnnnnn"}},
    {"castle: dark bridge at x = 14, no marks and no dot", MapClass::VeradErizad, 14, 74, 8, "n=FF0A0610",
     ALL("nnnnnnnn")},
    {"castle: dark elsewhere with its dot", MapClass::VeradErizad, 20, 25, 8, "n=FF0A0610 x=FF481418",
     {"nnnnnnnn", "nnnnnnnn", "nnnnnnnn", "nnnnnnnn", "nnnnnnnn", "nnnnnnnn", "nnnnnnnn", "nxnnnnnn"}},
    {"castle: both bits outside the gate area are dark", MapClass::VeradErizad, 20, 25, 12, "n=FF0A0610 x=FF481418",
     {"nnnnnnnn", "nnnnnnnn", "nnnnnnnn", "nnnnnnnn", "nnnnnnnn", "nnnnnnnn", "nnnnnnnn", "nxnnnnnn"}},
    {"castle: planks at x = 13", MapClass::VeradErizad, 13, 70, 0, "k=FF7A522E K=FF52341C z=FF3A2614",
     {"zzzzzzzz", "KkkkKkkk", "KkkkKkkk", "KkkkKkkk", "KkkkKkkk", "KkkkKkkk", "KkkkKkkk", "KkkkKkkk"}},
    {"castle: planks at x = 15", MapClass::VeradErizad, 15, 75, 0, "k=FF7A522E K=FF52341C z=FF3A2614",
     {"KkkkKkkk", "KkkkKkkk", "KkkkKkkk", "KkkkKkkk", "KkkkKkkk", "KkkkKkkk", "KkkkKkkk", "zzzzzzzz"}},
    {"castle: attribute 1 on the bridge is planks", MapClass::VeradErizad, 14, 72, 1, "k=FF7A522E K=FF52341C",
     ALL("KkkkKkkk")},
    {"castle: checkerboard, even x + y", MapClass::VeradErizad, 20, 30, 1, "c=FF8C8494 l=FF6A6274",
     {"llllllll", "lccccccc", "lccccccc", "lccccccc", "lccccccc", "lccccccc", "lccccccc", "lccccccc"}},
    {"castle: checkerboard, odd x + y", MapClass::VeradErizad, 20, 31, 1, "C=FF7E7688 l=FF6A6274",
     {"llllllll", "lCCCCCCC", "lCCCCCCC", "lCCCCCCC", "lCCCCCCC", "lCCCCCCC", "lCCCCCCC", "lCCCCCCC"}},
    {"castle: checkerboard in the gate area, without its marks", MapClass::VeradErizad, 14, 77, 1,
     "C=FF7E7688 l=FF6A6274",
     {"llllllll", "lCCCCCCC", "lCCCCCCC", "lCCCCCCC", "lCCCCCCC", "lCCCCCCC", "lCCCCCCC", "lCCCCCCC"}},
    {"castle: floor, even y and hash", MapClass::VeradErizad, 20, 30, 0, "o=FF5A5660 j=FF46424C",
     {"jjjjjjjj", "jooooooo", "jooooooo", "jooooooo", "jooooooo", "jooooooo", "jooooooo", "jooooooo"}},
    {"castle: floor, odd y and hash", MapClass::VeradErizad, 20, 31, 0, "O=FF625E68 j=FF46424C",
     {"jjjjjjjj", "OOOOjOOO", "OOOOjOOO", "OOOOjOOO", "OOOOjOOO", "OOOOjOOO", "OOOOjOOO", "OOOOjOOO"}},
    {"castle: floor in the gate area with its two marks", MapClass::VeradErizad, 13, 76, 0,
     "O=FF625E68 j=FF46424C u=FF3A2A1E i=FF6A6A72",
     {"jjjjjjjj", "jOOOOOOO", "jOOOOuuO", "jOOOOOOO", "jOOOOOOO", "jOiOOOOO", "jOOOOOOO", "jOOOOOOO"}},
    {"castle: other bits are floor", MapClass::VeradErizad, 20, 30, 0x30, "o=FF5A5660 j=FF46424C",
     {"jjjjjjjj", "jooooooo", "jooooooo", "jooooooo", "jooooooo", "jooooooo", "jooooooo", "jooooooo"}},

    // Reror Ovorez maps.
    {"square: embers with a dark dot (bit 3 of h clear)", MapClass::RerorOvorez, 1, 5, 4, "e=FF100606 f=FF701810",
     {"eeeeeeee", "eeeeeeee", "eeeeeeee", "eeeeeeee", "eeeeeeee", "eefeeeee", "eeeeeeee", "eeeeeeee"}},
    {"square: embers with a bright dot (bit 3 of h set)", MapClass::RerorOvorez, 2, 43, 8, "e=FF100606 F=FFA04010",
     {"eeeeeeee", "eeeeeeee", "eeeeeeee", "eeeeeeee", "eeeeeeFe", "eeeeeeee", "eeeeeeee", "eeeeeeee"}},
    {"square: embers without a dot", MapClass::RerorOvorez, 1, 6, 12, "e=FF100606", ALL("eeeeeeee")},
    {"square: floor, even x", MapClass::RerorOvorez, 2, 1, 0, "f=FF5C403C j=FF3A2624",
     {"jjjjjjjj", "ffffffff", "ffffffff", "ffffffff", "ffffffff", "ffffffff", "ffffffff", "ffffffff"}},
    {"square: floor, even y", MapClass::RerorOvorez, 1, 2, 3, "f=FF5C403C j=FF3A2624", ALL("jfffffff")},
    {"square: floor with its block, odd hash", MapClass::RerorOvorez, 1, 7, 0x30, "F=FF543A37 b=FF461C1A",
     {"FFFFFFFF", "FFFFFFFF", "FFbbFFFF", "FFbbFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF"}},
};

// GoogleTest finds this overload through the namespace of Case, so it has to stay beside the type.
// Without it a failing case would be printed as raw bytes instead of by its name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Needs no state of its own; it exists to tie the parameter type to TEST_P, which reads the case
// through GetParam.
class TilePictures : public testing::TestWithParam<Case> {};

// The picture is made once and then asked for its 64 cells, column first. matches_art stops at the
// first cell that differs, so a failure names one cell even when the whole picture is wrong.
TEST_P(TilePictures, ShowTheirTableRowCellForCell) {
  const Case& c = GetParam();
  const TilePicture picture = tile_picture(c.map_class, c.x, c.y, c.attribute);
  EXPECT_TRUE(test::matches_art(c.art, c.legend, [&](int col, int row) { return picture.cell(col, row); }));
}

// The tests are numbered by their place in CASES, so a row put in the middle renumbers those after
// it; the printed name is the steadier way to find a case.
INSTANTIATE_TEST_SUITE_P(EveryRow, TilePictures, testing::ValuesIn(CASES));

// The hash decides two things here: its parity picks the inner colour, and divisibility by 3
// decides whether there is a dot.
TEST(GatePicture, HasItsFrameAndItsLightDotWhereTheHashPutsIt) {
  // Tile (121, 232): even hash 523966002, divisible by 3, dot at (5, 4).
  const TilePicture lit = gate_picture(tile_hash(121, 232));
  // The light edge runs along the top and left, the dark one along the right and bottom. Where
  // they meet, dark wins: both (7, 0) and (0, 7) are 'k'.
  EXPECT_TRUE(test::matches_art(
      {"LLLLLLLk", "Leeeeeek", "Leeeeeek", "Leeeeeek", "Leeeewek", "Leeeeeek", "Leeeeeek", "kkkkkkkk"},
      "e=FFE0BC38 k=FFA88420 L=FFFFEC98 w=FFFFFAE0", [&](int col, int row) { return lit.cell(col, row); }));
  // Tile (121, 233): odd hash, not divisible by 3.
  const TilePicture plain = gate_picture(tile_hash(121, 233));
  // The legend leaves out the dot's colour, so a dot drawn here by mistake would match no letter
  // of the art and fail.
  EXPECT_TRUE(test::matches_art(
      {"LLLLLLLk", "LEEEEEEk", "LEEEEEEk", "LEEEEEEk", "LEEEEEEk", "LEEEEEEk", "LEEEEEEk", "kkkkkkkk"},
      "E=FFEAC848 k=FFA88420 L=FFFFEC98", [&](int col, int row) { return plain.cell(col, row); }));
  // A hash of 0 puts the dot at (2, 2).
  EXPECT_EQ(gate_picture(0).cell(2, 2), paint::argb(0xFFFFFAE0));
}

// Negative coordinates wrap modulo 2^32, so -1 and 4294967295 are the same input. The fixed
// numbers pin the hash itself: a change to it would move the marks and shades that the picture
// cases rely on.
TEST(TileHash, TakesCoordinatesAsUnsigned32BitValues) {
  EXPECT_EQ(tile_hash(0, 0), 0u);
  EXPECT_EQ(tile_hash(121, 232), 523966002u);
  EXPECT_EQ(tile_hash(-1, 0), tile_hash(4294967295u, 0u));
  EXPECT_EQ(tile_hash(-1, 0), 4221491051u);
  // As a byte, -1 would be 255. This catches a hash that cuts its coordinates down to the size of
  // the map.
  EXPECT_NE(tile_hash(-1, 0), tile_hash(255, 0));
}

// The loops print int{map} because a std::uint8_t would be streamed as a character.
TEST(MapClass, CastleMapsFirstThenTheSquareMaps) {
  for (const std::uint8_t map : {11, 14, 17}) EXPECT_EQ(map_class(map), MapClass::VeradErizad) << int{map};
  for (const std::uint8_t map : {9, 32}) EXPECT_EQ(map_class(map), MapClass::RerorOvorez) << int{map};
  // Mostly the neighbours of the special maps: 8 and 10 lie on both sides of 9, 10 and 18 just
  // outside 11 to 17, and 31 and 33 around 32.
  for (const std::uint8_t map : {0, 8, 10, 18, 31, 33, 255}) EXPECT_EQ(map_class(map), MapClass::Plain) << int{map};
}

// A tile must pass every condition at once: map, rectangle, bounds flag and attribute. Each false
// case below spoils one of them and keeps the rest good, so it shows which check answered.
TEST(GateTile, OnlyWalkableTilesOfTheMapInsideAGateRectangle) {
  // Map 0's first gate covers x 121..123, y 232..233.
  EXPECT_TRUE(is_gate_tile(0, 121, 232, true, 0));
  // The corner opposite the first tile, so the far edges belong to the rectangle. It also shows
  // that attribute 1 is walkable like 0.
  EXPECT_TRUE(is_gate_tile(0, 123, 233, true, 1));
  EXPECT_FALSE(is_gate_tile(0, 122, 232, true, 2)) << "attribute 2 never shows a gate";
  EXPECT_FALSE(is_gate_tile(0, 122, 232, false, 0)) << "not in bounds";
  EXPECT_FALSE(is_gate_tile(0, 124, 232, true, 0));
  EXPECT_FALSE(is_gate_tile(1, 121, 232, true, 0)) << "another map";
  // 121 - 256 is -135, whose low byte is 121 again. With the bounds flag true, only a comparison
  // of the full coordinate keeps this tile from looking like the gate's corner.
  EXPECT_FALSE(is_gate_tile(0, 121 - 256, 232, true, 0)) << "a coordinate off the map is no byte";
}

}  // namespace
}  // namespace ovrid_gui::terrain

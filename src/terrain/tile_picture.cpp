/*
 * Builds the picture of a tile from its map class, coordinates and attribute. tile_picture hashes
 * the coordinates and passes the hash to the rule of the class, which chooses a base colour and
 * adds marks in painting order; gate_picture takes its hash from the caller. Variation comes from
 * the hash and the coordinates alone, with no state kept between calls, so a tile looks the same
 * however often it is drawn. Different bits or remainders of the hash decide the shade, whether a
 * rare mark appears, and where.
 */
#include "terrain/tile_picture.hpp"

#include <cstdlib>

namespace ovrid_gui::terrain {

using paint::argb;
using paint::Colour;

Colour TilePicture::cell(int column, int row) const {
  Colour colour = base_;
  // Runs through all the marks without stopping at the first hit, because the last one covering
  // the cell decides its colour.
  for (const CellRect& m : marks()) {
    if (column >= m.column && column < m.column + m.width && row >= m.row && row < m.row + m.height) {
      colour = m.colour;
    }
  }
  return colour;
}

void TilePicture::add(std::uint8_t column, std::uint8_t row, std::uint8_t width, std::uint8_t height, Colour colour) {
  // The fullest pictures here use five marks; a rule that needs more than six must raise MAX_MARKS
  // first.
  if (count_ == MAX_MARKS) std::abort();  // the rules below never draw more
  marks_[count_++] = {column, row, width, height, colour};
}

namespace {

using u8 = std::uint8_t;

constexpr bool even(std::uint32_t v) { return (v & 1u) == 0; }
constexpr bool even(std::int32_t v) { return even(static_cast<std::uint32_t>(v)); }

// The single cell of a rare dot: column (h >> 5) & 7, row (h >> 9) & 7.
void add_dot(TilePicture& picture, std::uint32_t h, Colour colour) {
  picture.add(static_cast<u8>((h >> 5) & 7u), static_cast<u8>((h >> 9) & 7u), 1, 1, colour);
}

// Row 0 and a joint column, 0 or 4 by the parity of y, rows 1 to 7.
void add_paving_joints(TilePicture& picture, std::int32_t y, Colour colour) {
  picture.add(0, 0, 8, 1, colour);
  // Moving the joint by half a tile on every other y staggers the slabs. It starts at row 1
  // because row 0 is already a joint.
  picture.add(even(y) ? 0 : 4, 1, 1, 7, colour);
}

TilePicture plain_picture(std::int32_t y, std::uint8_t attribute, std::uint32_t h) {
  switch (attribute) {
    case 0: {
      TilePicture picture(argb(even(h) ? 0xFF3E7A34 : 0xFF448238));
      // A tuft on tiles whose hash divides by 3. With p and q at most 5, its cells reach column 6
      // and row 6 at the furthest. For h = 291, p = 0 and q = 1: one cell at (0, 2) and two in
      // column 1, rows 1 and 2.
      if (h % 3 == 0) {
        const auto p = static_cast<u8>((h >> 4) % 6);
        const auto q = static_cast<u8>((h >> 8) % 6);
        picture.add(p, static_cast<u8>(q + 1), 1, 1, argb(0xFF2E5E28));
        picture.add(static_cast<u8>(p + 1), q, 1, 2, argb(0xFF2E5E28));
      }
      return picture;
    }
    case 1: {
      TilePicture picture(argb(even(h) ? 0xFF9C9280 : 0xFFA69C8A));
      add_paving_joints(picture, y, argb(0xFF7A7060));
      return picture;
    }
    case 4: {
      TilePicture picture(argb(0xFF2A3A24));
      picture.add(1, 1, 5, 1, argb(0xFF465A3A));
      picture.add(1, 2, 1, 4, argb(0xFF465A3A));
      return picture;
    }
    case 5: {
      TilePicture picture(argb(0xFF7A3A2C));
      picture.add(0, 3, 8, 1, argb(0xFF5C281E));
      picture.add(0, 7, 8, 1, argb(0xFF5C281E));
      return picture;
    }
    case 8:
    case 12: {
      TilePicture picture(argb(0xFF0C0E1A));
      // The same hash decides whether there is a dot and where: h = 352 divides by 11 and puts it
      // at column 3, row 0.
      if (h % 11 == 0) add_dot(picture, h, argb(0xFF303450));
      return picture;
    }
    default: return TilePicture(argb(0xFF3A322A));
  }
}

TilePicture castle_picture(std::int32_t x, std::int32_t y, std::uint8_t attribute, std::uint32_t h) {
  const bool wall = (attribute & 0x04) != 0;
  const bool dark = (attribute & 0x08) != 0;
  const bool gate_area = in_castle_gate_area(x, y);
  const bool bridge_area = in_castle_bridge_area(x, y);
  // Comes before the tests of the dark bit, so attribute 12 in the gate area still shows the
  // portcullis.
  if (wall && gate_area) {  // the portcullis
    TilePicture picture(argb(0xFF1C1A20));
    for (const u8 column : {1, 3, 5, 7}) picture.add(column, 0, 1, 8, argb(0xFF706C78));
    picture.add(0, 3, 8, 1, argb(0xFF585460));
    return picture;
  }
  if (wall && !dark) {
    const Colour mortar = argb(0xFF242028);
    TilePicture picture(argb(0xFF34303A));
    picture.add(0, 3, 8, 1, mortar);
    picture.add(0, 7, 8, 1, mortar);
    // Brick joints: the upper and lower course have theirs at columns 2 and 6, swapped on odd x,
    // so they do not line up from tile to tile.
    picture.add(even(x) ? 2 : 6, 0, 1, 3, mortar);
    picture.add(even(x) ? 6 : 2, 4, 1, 3, mortar);
    picture.add(1, 1, 2, 1, argb(0xFF44404A));
    return picture;
  }
  if (dark && bridge_area) {
    TilePicture picture(argb(0xFF0A0610));
    // Row 14 of the map stays bare; the other dark bridge tiles get two short strokes.
    if (x != 14) {
      picture.add(1, 3, 2, 1, argb(0xFF5A5660));
      picture.add(5, 3, 2, 1, argb(0xFF5A5660));
    }
    return picture;
  }
  if (dark) {
    TilePicture picture(argb(0xFF0A0610));
    if (h % 13 == 0) add_dot(picture, h, argb(0xFF481418));
    return picture;
  }
  if (bridge_area) {  // planks
    TilePicture picture(argb(0xFF7A522E));
    picture.add(0, 0, 1, 8, argb(0xFF52341C));
    picture.add(4, 0, 1, 8, argb(0xFF52341C));
    // x runs down the screen, so x = 13 gets a dark line along its top and x = 15 along its
    // bottom. Added last, the line covers the ends of the plank gaps.
    if (x == 13) picture.add(0, 0, 8, 1, argb(0xFF3A2614));
    if (x == 15) picture.add(0, 7, 8, 1, argb(0xFF3A2614));
    return picture;
  }
  if (attribute == 1) {  // the checkerboard of the safe zone
    const bool even_sum = even(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y));
    TilePicture picture(argb(even_sum ? 0xFF8C8494 : 0xFF7E7688));
    picture.add(0, 0, 8, 1, argb(0xFF6A6274));
    picture.add(0, 1, 1, 7, argb(0xFF6A6274));
    return picture;
  }
  // What is left has neither the 0x04 nor the 0x08 bit, is off the bridge and is not attribute 1.
  TilePicture picture(argb(even(h) ? 0xFF5A5660 : 0xFF625E68));
  add_paving_joints(picture, y, argb(0xFF46424C));
  if (gate_area) {
    // The start is 1 to 6 both ways, so the two-cell mark ends at column 7 at the latest and stays
    // off the joint in row 0. It may cover part of the joint at column 4.
    picture.add(static_cast<u8>(1 + (h >> 4) % 6), static_cast<u8>(1 + (h >> 8) % 6), 2, 1, argb(0xFF3A2A1E));
    picture.add(static_cast<u8>(1 + (h >> 12) % 6), static_cast<u8>(1 + (h >> 16) % 6), 1, 1, argb(0xFF6A6A72));
  }
  return picture;
}

TilePicture square_picture(std::int32_t x, std::int32_t y, std::uint8_t attribute, std::uint32_t h) {
  if ((attribute & 0x0C) != 0) {  // embers
    TilePicture picture(argb(0xFF100606));
    // Bit 3 picks the colour and plays no part in the dot's place, which uses bits 5 to 7 and 9 to
    // 11. For h = 72 the bit is set, and the dot is 0xFFA04010 at column 2, row 0.
    if (h % 9 == 0) add_dot(picture, h, argb((h & 0x08u) == 0 ? 0xFF701810 : 0xFFA04010));
    return picture;
  }
  const Colour joint = argb(0xFF3A2624);
  TilePicture picture(argb(even(h) ? 0xFF5C403C : 0xFF543A37));
  // Joints only on even coordinates make each slab two tiles wide and two tiles high.
  if (even(x)) picture.add(0, 0, 8, 1, joint);
  if (even(y)) picture.add(0, 0, 1, 8, joint);
  if (h % 11 == 0) {
    // Starting at 1 to 5, the 2 × 2 stain ends at 6 at the latest, clear of the joints in row 0
    // and column 0.
    picture.add(static_cast<u8>(1 + (h >> 4) % 5), static_cast<u8>(1 + (h >> 8) % 5), 2, 2, argb(0xFF461C1A));
  }
  return picture;
}

}  // namespace

TilePicture gate_picture(std::uint32_t h) {
  TilePicture picture(argb(even(h) ? 0xFFE0BC38 : 0xFFEAC848));
  // The four strips form a frame one cell thick without overlapping: 8 + 7 + 7 + 6 = 28 cells. The
  // bottom right is dark and the top left light, which makes the tile look raised.
  picture.add(0, 7, 8, 1, argb(0xFFA88420));
  picture.add(7, 0, 1, 7, argb(0xFFA88420));
  picture.add(0, 0, 7, 1, argb(0xFFFFEC98));
  picture.add(0, 1, 1, 6, argb(0xFFFFEC98));
  if (h % 3 == 0) {
    // Columns and rows 2 to 5 keep the glint inside the frame.
    picture.add(static_cast<u8>(2 + ((h >> 4) & 3u)), static_cast<u8>(2 + ((h >> 8) & 3u)), 1, 1, argb(0xFFFFFAE0));
  }
  return picture;
}

TilePicture tile_picture(MapClass map_class, std::int32_t x, std::int32_t y, std::uint8_t attribute) {
  const std::uint32_t h = tile_hash(x, y);
  switch (map_class) {
    case MapClass::Plain: return plain_picture(y, attribute, h);
    case MapClass::VeradErizad: return castle_picture(x, y, attribute, h);
    case MapClass::RerorOvorez: return square_picture(x, y, attribute, h);
  }
  // A value outside the three classes ends the program here, while tile_colour returns a
  // transparent colour for it.
  std::abort();
}

}  // namespace ovrid_gui::terrain

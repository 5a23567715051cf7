/*
 * Turns an item's picture into a look for the painters, keeping its rows and premultiplying its
 * palette.
 */
#include "world/panels/item_look.hpp"

namespace ovrid_gui::world::panels {

arts::Look item_look(const items::ItemPicture& picture) {
  arts::Look look{picture.rows, {}};
  for (std::size_t i = 0; i < look.palette.colours.size(); ++i) {
    const std::uint32_t word = picture.palette[i];
    // From the highest byte: alpha, red, green, blue. 0xFF102030 is opaque with red 0x10 and blue
    // 0x30.
    look.palette.colours[i] = paint::premultiply(static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                                                 static_cast<std::uint8_t>(word),
                                                 static_cast<std::uint8_t>(word >> 24));
  }
  return look;
}

}  // namespace ovrid_gui::world::panels

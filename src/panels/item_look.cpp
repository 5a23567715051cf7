/*
 * Turns an item's picture into the look the painters take, with each palette word unpacked and
 * premultiplied, and lets a registry look replace the built-in one.
 */
#include "panels/item_look.hpp"

namespace ovrid_gui::panels {

arts::Look item_look(const items::ItemPicture& picture) {
  arts::Look look{picture.rows, {}};
  for (std::size_t i = 0; i < look.palette.colours.size(); ++i) {
    const std::uint32_t word = picture.palette[i];
    // The word 0x80ff4020 is passed as 0xff, 0x40, 0x20, then 0x80.
    look.palette.colours[i] = paint::premultiply(static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                                                 static_cast<std::uint8_t>(word),
                                                 static_cast<std::uint8_t>(word >> 24));
  }
  return look;
}

}  // namespace ovrid_gui::panels

namespace ovrid_gui::panels {

std::optional<arts::Look> item_art_look(const items::ItemRecord& item, const arts::Looks* registry) {
  const auto built_in = items::item_art(item);
  if (!built_in) return std::nullopt;
  // Asked only after the built-in lookup succeeds, so an item without a built-in picture gets none
  // from the registry either.
  if (auto own = arts::user_item_look(item.code(), registry)) return own;
  return item_look(*built_in);
}

}  // namespace ovrid_gui::panels

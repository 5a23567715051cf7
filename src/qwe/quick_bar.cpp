/*
 * Paints the bar in one pass. The backing goes down first, then each slot's fill, frame, item and
 * caption, because later drawing covers earlier. Nothing is looked up here: the caller passes
 * rectangles and resolved items that belong together by index.
 */
#include "qwe/quick_bar.hpp"

#include <string>

#include "panels/item_look.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::qwe {
namespace {

// The interface's colour words are 0xAABBGGRR, premultiplied.
constexpr paint::Colour word(std::uint32_t w) {
  // The lowest byte is red: 0xff30c8f0 gives red 0xf0, green 0xc8, blue 0x30, alpha 0xff.
  return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w >> 16),
          static_cast<std::uint8_t>(w >> 24)};
}

constexpr paint::Colour BACKING = word(0x8c000000);
constexpr paint::Colour SLOT_FILL = word(0xff322a2c);
constexpr paint::Colour SLOT_LINE = word(0xff507a8a);
constexpr paint::Colour COUNT = word(0xff30c8f0);
constexpr paint::Colour SHADOW = word(0xff000000);
constexpr paint::Colour CAPTION = word(0xff90c0d0);
constexpr paint::Font COUNT_FONT{11};
constexpr paint::Font CAPTION_FONT{13};
constexpr std::array<const char*, 3> CAPTIONS{"Q", "W", "E"};
constexpr paint::Anchor RIGHT_TOP{1.0F, 0.0F};

}  // namespace

void paint_bar(paint::Painter& painter, const std::array<paint::Rect, 3>& slots,
               const std::array<std::optional<QuickItem>, 3>& items, const ovrid_client::data::ItemAttrs& attrs) {
  // Expects the slots in one row from left to right. The left margin of 18 makes room for the
  // first caption, which ends 3 points before its slot.
  painter.fill_rect({slots[0].left - 18, slots[0].top - 4, slots[2].right + 4, slots[2].bottom + 4}, BACKING);
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const paint::Rect& slot = slots[k];
    painter.fill_rect(slot, SLOT_FILL);
    painter.stroke_rect(slot, {1, SLOT_LINE});
    if (const auto& item = items[k]) {
      const hand::PlacedItem placed{slot, item->item, 0, item->slot};
      panels::paint_item(painter, placed, attrs, panels::item_art_look(item->item));
      const std::string count = std::to_string(item->count);
      // The shadow lies one point right of and below the count, so it has to be drawn first.
      painter.text({slot.right - 1, slot.top + 2}, RIGHT_TOP, count, COUNT_FONT, SHADOW);
      painter.text({slot.right - 2, slot.top + 1}, RIGHT_TOP, count, COUNT_FONT, COUNT);
    }
    painter.text({slot.left - 3, slot.centre().y}, paint::RIGHT_CENTRE, CAPTIONS[k], CAPTION_FONT, CAPTION);
  }
}

}  // namespace ovrid_gui::qwe

/*
 * Draws the parts the panels are built from: frame, buttons, item grid, items and the money field,
 * all in one set of colours. The functions keep no state; what they show follows from the
 * rectangle, the values and the pointer passed in, and later calls paint over earlier ones. An
 * item is drawn from its art picture if it has a usable one, otherwise as a coloured box with the
 * start of its name, and both ways end with the level mark.
 */
#include "panels/panel_painters.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "arts/look/picture.hpp"
#include "ovrid_client/region/saturating.hpp"

namespace ovrid_gui::panels {

using ovrid_client::region::saturating_cast;

namespace {

using paint::argb;
using paint::Colour;
using paint::Font;
using paint::FontFamily;
using paint::Point;
using paint::Rect;

constexpr Colour PANEL_FILL = argb(0xFF16141C);
constexpr Colour BORDER = argb(0xFF8A7A50);
constexpr Colour TITLE_BAR = argb(0xFF08080C);
constexpr Colour TITLE_TEXT = argb(0xFFFFFFCC);
constexpr Colour BUTTON_FILL = argb(0xFF2C2A32);
constexpr Colour BUTTON_HOVERED = argb(0xFF4A4652);
constexpr Colour BUTTON_TEXT = argb(0xFFD0C090);
constexpr Colour WHITE = argb(0xFFFFFFFF);
constexpr Colour ACTION_HOVERED = argb(0xFF5C5278);
constexpr Colour ACTION_FILL = argb(0xFF443C58);
constexpr Colour ACTION_TEXT = argb(0xFFE6E6EC);
constexpr Colour ACTION_TEXT_DISABLED = argb(0xFF9A96A0);
constexpr Colour GRID_FILL = argb(0xFF0C0C10);
constexpr Colour CELL_BORDER = argb(0xFF4A4652);
// These words hold red above blue, while the tooltip colours hold red in the low byte: the same
// green is 0xff80ff70 there.
constexpr Colour EXCELLENT_BORDER = argb(0xFF70FF80);
constexpr Colour GOLD = argb(0xFFF0C830);
constexpr Colour AMOUNT_TEXT = argb(0xFFF04040);

constexpr paint::Stroke line(Colour colour) { return {1.0f, colour}; }

// The point is the lower right corner of the text, so the mark grows to the left. Level 0 draws
// nothing.
void paint_level(paint::Painter& painter, const PlacedItem& item, Point at) {
  if (item.level() == 0) return;
  painter.text(at, paint::RIGHT_BOTTOM, "+" + std::to_string(item.level()), Font{11.0f}, GOLD);
}

// The first n characters of a UTF-8 text.
std::string_view first_characters(std::string_view text, std::size_t n) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls just
    // before a lead byte and never splits a character. With "地图" and n = 1 the second lead byte is
    // at 3, and the first three bytes are returned.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen == n) return text.substr(0, i);
    ++seen;
  }
  return text;
}

}  // namespace

// Without a pointer the answer is false; the test comes first because the pointer is dereferenced
// after it.
bool hovered(const Rect& rect, Pointer pointer) { return pointer && rect.contains(*pointer); }

void paint_panel_frame(paint::Painter& painter, const Rect& rect, std::string_view title, Pointer pointer) {
  painter.fill_rect(rect, PANEL_FILL);
  painter.stroke_rect(rect, {2.0f, BORDER});
  const Rect bar{rect.left + 8, rect.top + 8, rect.right - 8, rect.top + 30};
  painter.fill_rect(bar, TITLE_BAR);
  painter.text(bar.centre(), paint::CENTRE, title, Font{15.0f}, TITLE_TEXT);
  // A 24 by 24 button, 8 in from the panel's lower left corner. It is only painted here, so a
  // click test has to use the same rectangle.
  paint_button(painter, {rect.left + 8, rect.bottom - 32, rect.left + 32, rect.bottom - 8}, "×", 18.0f, pointer);
}

void paint_button(paint::Painter& painter, const Rect& rect, std::string_view text, float font_size,
                  Pointer pointer) {
  const bool lit = hovered(rect, pointer);
  painter.fill_rect(rect, lit ? BUTTON_HOVERED : BUTTON_FILL);
  painter.stroke_rect(rect, line(BORDER));
  painter.text(rect.centre(), paint::CENTRE, text, Font{font_size}, lit ? WHITE : BUTTON_TEXT);
}

void paint_action_button(paint::Painter& painter, const Rect& rect, std::string_view text, bool enabled,
                         Pointer pointer) {
  const bool lit = hovered(rect, pointer);
  // The disabled state is tested first, so a disabled button doesn't light up under the pointer.
  painter.fill_rect(rect, !enabled ? BUTTON_FILL : lit ? ACTION_HOVERED : ACTION_FILL);
  painter.stroke_rect(rect, line(BORDER));
  painter.text(rect.centre(), paint::CENTRE, text, Font{15.0f}, enabled ? ACTION_TEXT : ACTION_TEXT_DISABLED);
}

// Returns the rectangle of the whole grid, so a caller can place further parts against it.
Rect paint_item_grid(paint::Painter& painter, float x, float y, std::uint8_t columns, std::uint8_t rows) {
  const Rect grid{x, y, x + ITEM_CELL * columns, y + ITEM_CELL * rows};
  painter.fill_rect(grid, GRID_FILL);
  for (std::uint8_t r = 0; r < rows; ++r) {
    for (std::uint8_t c = 0; c < columns; ++c) {
      const float left = x + ITEM_CELL * c;
      const float top = y + ITEM_CELL * r;
      // The inner square is a fixed 26 wide and high and doesn't follow ITEM_CELL, so a change of
      // the cell size needs a change here.
      const Rect cell{left + 1, top + 1, left + 27, top + 27};
      painter.fill_rect(cell, BUTTON_FILL);
      painter.stroke_rect(cell, line(CELL_BORDER));
    }
  }
  return grid;
}

void paint_item(paint::Painter& painter, const PlacedItem& item, const ovrid_client::data::ItemAttrs& attrs,
                const std::optional<arts::Look>& art) {
  const Rect& r = item.rect;
  // The first row gives the column count, and both sizes are divisors below, so a picture without
  // rows or with an empty first row takes the plain box instead.
  if (art && !art->rows.empty() && !art->rows.front().empty()) {
    const Rect box = r.inset(1);
    painter.fill_rect(box, BUTTON_FILL);
    painter.stroke_rect(box, line(item.excellent() ? EXCELLENT_BORDER : CELL_BORDER));
    const auto columns = static_cast<float>(art->rows.front().size());
    const auto rows = static_cast<float>(art->rows.size());
    // Picture cells are at most 2 wide and shrink to fit the smaller side. In a 28 by 28 rectangle
    // a 10 by 10 picture is capped at 2 and fills 20 by 20, while a 20 by 20 one gets 1.4; both
    // are centred.
    const float cell = std::min({2.0f, r.width() / columns, r.height() / rows});
    const Point centre = r.centre();
    arts::paint_picture_whole(painter, {centre.x - columns * cell / 2, centre.y - rows * cell / 2}, art->rows,
                              art->palette, cell, false);
    paint_level(painter, item, {r.right - 2, r.bottom - 1});
    return;
  }
  const Rect box = r.inset(2);
  const Colour fill = group_colour(item.code());
  painter.fill_rect(box, fill);
  // This item's fill is already the same colour, so the case matters when the item is excellent:
  // it keeps the lightened border instead of the excellent one.
  const bool special = item.code() == ItemCode{13, 37};
  const Colour border = special ? lighten(argb(0xFF7A6624)) : item.excellent() ? EXCELLENT_BORDER : lighten(fill);
  painter.stroke_rect(box, line(border));
  const std::string name = items::item_name(item.code(), &attrs);
  // Allows one character per 12 of width and at least one: a box 52 wide shows 4, one 10 wide
  // still shows 1.
  const auto shown = static_cast<std::size_t>(std::max(1.0f, std::floor(box.width() / 12.0f)));
  {
    // The inner scope limits the clip to the name, so the level mark after it is not cut at the
    // box.
    const paint::ClipScope clip(painter, box);
    painter.text(box.centre(), paint::CENTRE, first_characters(name, shown), Font{12.0f}, WHITE);
  }
  paint_level(painter, item, {box.right - 1, box.bottom});
}

// The field starts 8 below the given rectangle, is 22 high and ends at its right edge, with the
// label in the 28 to its left.
void paint_zen_field(paint::Painter& painter, const Rect& above, std::uint32_t amount) {
  const float top = above.bottom + 8;
  const float middle = top + 11;
  painter.text({above.left + 4, middle}, paint::LEFT_CENTRE, "金", Font{14.0f}, GOLD);
  const Rect box{above.left + 28, top, above.right, top + 22};
  painter.fill_rect(box, GRID_FILL);
  painter.stroke_rect(box, line(CELL_BORDER));
  const std::string text = fmt_digit_groups(amount);
  const Font mono{13.0f, FontFamily::Monospace};
  painter.text({above.right - 6, middle}, paint::RIGHT_CENTRE, text, mono, AMOUNT_TEXT);
  // The second pass, 1 to the left, thickens the digits.
  painter.text({above.right - 7, middle}, paint::RIGHT_CENTRE, text, mono, AMOUNT_TEXT);
}

std::string fmt_digit_groups(std::uint32_t amount) {
  const std::string digits = std::to_string(amount);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Groups are four digits, counted from the right: 123456789 becomes 1,2345,6789. The test on i
    // keeps a comma from leading a length that divides by four, as in 1234,5678.
    if (i > 0 && (digits.size() - i) % 4 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// The tests run upwards, so each one relies on those before it: g <= 11 means 7 to 11 here. In
// group 14 the listed indexes and 4 to 6 must be tested before the split at 12. Groups above 15
// get the colour of groups 0 to 5.
Colour group_colour(ItemCode code) {
  const std::uint8_t g = code.group;
  const std::uint8_t i = code.index;
  if (g <= 5) return argb(0xFF444C5C);
  if (g == 6) return argb(0xFF5C442C);
  if (g <= 11) return argb(0xFF2C5C6A);
  if (g == 12) return i == 15 ? argb(0xFF7A3C8C) : argb(0xFF4A3C7A);
  if (g == 13) return argb(0xFF7A6624);
  if (g == 14) {
    if (i == 13 || i == 14 || i == 16 || i == 22 || i == 31) return argb(0xFF7A3C8C);
    if (i >= 4 && i <= 6) return argb(0xFF2C3C9C);
    return i < 12 ? argb(0xFF8C2C2C) : argb(0xFF6A5A30);
  }
  if (g == 15) return argb(0xFF6A6048);
  return argb(0xFF444C5C);
}

Colour lighten(Colour colour) {
  // The half rounds to the nearest value and the cast caps at 255: 36 gives 58, while 200 would
  // give 320 and becomes 255. The result is opaque whatever the input's alpha.
  const auto up = [](std::uint8_t channel) { return saturating_cast<std::uint8_t>(static_cast<float>(channel) * 1.6f + 0.5f); };
  return {up(colour.r), up(colour.g), up(colour.b), 255};
}

}  // namespace ovrid_gui::panels

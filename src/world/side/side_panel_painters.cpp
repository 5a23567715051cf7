/*
 * Draws the shop, the trade window's frame and the guild window's head, mostly at fixed offsets
 * from the panel's top left corner. Each function paints the panel frame first and its contents
 * over it, so the order of the calls is the order of the layers. The functions take all they show
 * from their arguments and keep nothing between frames; a button lights up from the pointer passed
 * in. paint_guild_head also tells its caller, through the returned box, whether there is a mark to
 * paint.
 */
#include "world/side/side_panel_painters.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "world/buttons/panel_buttons.hpp"
#include "text/line_breaks.hpp"
#include "panels/item_look.hpp"
#include "panels/panel_painters.hpp"
#include "world/side/side_panel_texts.hpp"

namespace ovrid_gui::world::side {

using paint::argb;
using paint::Rect;

namespace {
constexpr paint::Colour EDGE = argb(0xFF8A7A50);
constexpr paint::Colour WELL = argb(0xFF2C2A32);
constexpr paint::Colour HINT = argb(0xFFD0D0D8);
constexpr paint::Colour GOLD = argb(0xFFF0C830);
}  // namespace

void paint_shop_panel(paint::Painter& painter, const Rect& panel, std::string_view title,
                      std::span<const hand::PlacedItem> goods, const ovrid_client::data::ItemAttrs& attrs,
                      Pointer pointer) {
  panels::paint_panel_frame(painter, panel, title, pointer);
  (void)panels::paint_item_grid(painter, panel.left + 8, panel.top + 38, 8, 15);
  // The goods come after the grid so that its cells do not cover them.
  for (const hand::PlacedItem& item : goods) panels::paint_item(painter, item, attrs, panels::item_art_look(item.item));
}

void paint_trade_frame(paint::Painter& painter, const Rect& panel, const ovrid_client::world::Trade& trade,
                       bool confirm_permitted, Pointer pointer) {
  panels::paint_panel_frame(painter, panel, "交易", pointer);
  const auto [zen_button, ok_button] = buttons::bottom_pair(panel);
  panels::paint_button(painter, zen_button, "金币", 14, pointer);
  const bool lit = confirm_permitted && panels::hovered(ok_button, pointer);
  // Without permission the button keeps the dark fill even under the pointer, and its label turns
  // grey below; only a permitted button lights up.
  const paint::Colour fill = !confirm_permitted ? WELL : lit ? argb(0xFF5C5278) : argb(0xFF443C58);
  painter.fill_rect(ok_button, fill);
  painter.stroke_rect(ok_button, {1, EDGE});
  painter.text(ok_button.centre(), paint::CENTRE, trade_confirm_label(trade.we_confirmed), {14},
               confirm_permitted ? argb(0xFFE6E6EC) : argb(0xFF9A96A0));
}

std::optional<Rect> paint_guild_head(paint::Painter& painter, const Rect& panel,
                                     const ovrid_client::client::ClientState& snapshot, Pointer pointer) {
  panels::paint_panel_frame(painter, panel, "战盟", pointer);
  const float x0 = panel.left;
  const float y0 = panel.top;
  if (snapshot.guild_status == ovrid_client::world::NO_GUILD) {
    const paint::Font font{13};
    // Leaves 8 on either side: a panel 190 wide wraps its text at 174.
    const float wrap = panel.width() - 16;
    float y = y0 + 46;
    for (const HelpLine& line : guild_help_lines()) {
      float height = 0;
      const auto width_of = [&](std::string_view piece) { return painter.text_size(piece, font).width; };
      for (const std::string_view row : text::break_into_rows(line.text, width_of, wrap)) {
        painter.text({x0 + 8, y + height}, paint::LEFT_TOP, row, font, argb(line.argb));
        height += painter.text_size(row, font).height;
      }
      // Two rows of 15 move y on by 34. A line whose rows add up to less than 8 still moves it by
      // 8 + 4 = 12, so the next line never lands on the same spot.
      y += std::max(height, 8.0f) + 4;
    }
    return std::nullopt;
  }

  // The box is 64 by 64 (72 - 8 and 102 - 38), room for eight of the caller's mark cells of 8 in
  // each direction.
  const Rect mark_box{x0 + 8, y0 + 38, x0 + 72, y0 + 102};
  painter.fill_rect(mark_box, WELL);
  painter.stroke_rect(mark_box, {1, EDGE});
  // The guild's record may be absent although the status names a guild; the name then shows as "…"
  // and no mark box is returned.
  const auto info = snapshot.guild_info.find(snapshot.guild_number);
  // The lowest bit of the status marks the master, so an odd status gets the master's texts.
  const bool master = (snapshot.guild_status & 1) != 0;
  painter.text({x0 + 80, y0 + 38}, paint::LEFT_TOP, info != snapshot.guild_info.end() ? info->second.name : "…",
               {17}, argb(0xFFF8C860));
  painter.text({x0 + 80, y0 + 62}, paint::LEFT_TOP, guild_role_text(master), {13}, master ? GOLD : HINT);
  if (snapshot.guild) painter.text({x0 + 80, y0 + 80}, paint::LEFT_TOP, guild_stats_line(*snapshot.guild), {13}, HINT);
  painter.text({x0 + 8, y0 + 112}, paint::LEFT_TOP, "成员", {13}, GOLD);
  painter.line({x0 + 8, y0 + 128}, {panel.right - 8, y0 + 128}, {1, EDGE});
  // The member data is separate from the guild's record. Until it is there, the stats line is left
  // out and this note stands in for the rows, while the leave button is painted either way.
  if (!snapshot.guild) {
    painter.text({(x0 + 8 + panel.right - 8) / 2, y0 + 142}, {0.5f, 0}, "正在读取成员…", {13}, argb(0xFF909098));
  }
  panels::paint_button(painter, buttons::guild_leave_rect(panel), guild_leave_label(master), 14, pointer);
  return info != snapshot.guild_info.end() ? std::optional{mark_box} : std::nullopt;
}

}  // namespace ovrid_gui::world::side

#include "world/show/stand_ins.hpp"

#include "world/panels/panel_painters.hpp"

namespace ovrid_gui::world::show::stand_in {

void paint_side_panels(paint::Painter& painter, const ScreenLayout& layout, const app::GuiState& gui) {
  for (const auto& [panel, title] : {std::pair{&layout.character, "角色"}, std::pair{&layout.guild, "战盟"},
                                     std::pair{&layout.friends, "好友"},
                                     std::pair{&layout.npc_window, gui.trade.trade_started ? "交易" : "NPC"},
                                     std::pair{&layout.move_list, "移动"}}) {
    if (panel->open) panels::paint_panel_frame(painter, panel->rect, title, std::nullopt);
  }
}

}  // namespace ovrid_gui::world::show::stand_in

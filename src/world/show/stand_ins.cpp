#include "world/show/stand_ins.hpp"

#include <imgui.h>

#include <string>

#include "world/panels/item_look.hpp"
#include "world/panels/item_windows/item_slot_layout.hpp"
#include "world/panels/panel_painters.hpp"
#include "world/panels/slot_grid.hpp"

namespace ovrid_gui::world::show::stand_in {

void paint_side_panels(paint::Painter& painter, const ScreenLayout& layout, const app::GuiState& gui,
                       const ovrid_client::client::ClientState& snapshot, const ovrid_client::data::ItemAttrs& attrs) {
  if (layout.inventory.open) {
    const paint::Rect& r = layout.inventory.rect;
    panels::paint_panel_frame(painter, r, "背包", std::nullopt);
    const auto& bag = panels::INVENTORY_BAG;
    const paint::Rect grid =
        panels::paint_item_grid(painter, r.left + bag.origin.x, r.top + bag.origin.y, bag.columns, bag.rows);
    if (snapshot.own_character) panels::paint_zen_field(painter, grid, snapshot.own_character->zen);
    panels::ItemWindowLayout windows;
    windows.inventory = paint::Point{r.left, r.top};
    for (const panels::PlacedItem& item : panels::layout_item_slots(windows, snapshot, gui, attrs).inventory) {
      panels::paint_item(painter, item, attrs, panels::item_art_look(item.item));
    }
  }
  for (const auto& [panel, title] : {std::pair{&layout.character, "角色"}, std::pair{&layout.party, "队伍"},
                                     std::pair{&layout.guild, "战盟"}, std::pair{&layout.friends, "好友"},
                                     std::pair{&layout.npc_window, gui.trade.trade_started ? "交易" : "NPC"},
                                     std::pair{&layout.move_list, "移动"}}) {
    if (panel->open) panels::paint_panel_frame(painter, panel->rect, title, std::nullopt);
  }
}

std::optional<app::UserAction> show_prompts(app::GuiState& gui) {
  if (!gui.prompts.exit_menu) return std::nullopt;
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos({viewport->Pos.x + viewport->Size.x / 2, viewport->Pos.y + viewport->Size.y / 2},
                          ImGuiCond_Always, {0.5f, 0.5f});
  std::optional<app::UserAction> chosen;
  bool done = false;
  if (ImGui::Begin("##exit-menu", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
    const ImVec2 size{220, 36};
    if (ImGui::Button("退出游戏", size)) { chosen = app::action::Exit{}; done = true; }
    if (ImGui::Button("回到登录界面", size)) { chosen = app::action::EndSession{}; done = true; }
    if (ImGui::Button("回到角色选择", size)) { chosen = app::action::LeaveToCharacterList{}; done = true; }
    if (ImGui::Button("取消", size)) done = true;
  }
  ImGui::End();
  if (done) {
    gui.prompts.exit_menu = false;
    gui.enqueue_sound("iButtonClick.wav");
  }
  return chosen;
}

void hud_bar(paint::Painter& painter, const paint::Rect& bar, const ovrid_client::client::OwnCharacter& own) {
  const std::string text = own.name + "  等级 " + std::to_string(own.level) + "  生命 " + std::to_string(own.hp) + "/" +
                           std::to_string(own.max_hp);
  painter.text({bar.left + 8, (bar.top + bar.bottom) / 2}, paint::LEFT_CENTRE, text, paint::Font{13.0f},
               paint::argb(0xFFE8E0C8));
}

bool is_move_command(std::string_view) { return false; }

}  // namespace ovrid_gui::world::show::stand_in

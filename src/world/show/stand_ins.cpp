#include "world/show/stand_ins.hpp"

#include <imgui.h>


#include "hand/containers.hpp"
#include "world/panels/panel_items.hpp"
#include "world/panels/panel_painters.hpp"

namespace ovrid_gui::world::show::stand_in {

void paint_side_panels(paint::Painter& painter, const ScreenLayout& layout, const app::GuiState& gui,
                       const panels::ItemWindowLayout& windows, const panels::ItemWindowSlots& slots,
                       const ovrid_client::data::ItemAttrs& attrs) {
  for (const auto& [panel, title] : {std::pair{&layout.character, "角色"}, std::pair{&layout.guild, "战盟"},
                                     std::pair{&layout.friends, "好友"},
                                     std::pair{&layout.npc_window, gui.trade.trade_started ? "交易" : "NPC"},
                                     std::pair{&layout.move_list, "移动"}}) {
    if (panel->open) panels::paint_panel_frame(painter, panel->rect, title, std::nullopt);
  }
  using hand::ContainerKind;
  const auto grid_with = [&](const std::optional<paint::Point>& corner, ContainerKind kind,
                             const std::vector<panels::PlacedItem>& items) {
    if (!corner) return;
    const panels::SlotGrid& grid = hand::grid_of(kind);
    (void)panels::paint_item_grid(painter, corner->x + grid.origin.x, corner->y + grid.origin.y, grid.columns,
                                  grid.rows);
    panels::paint_items(painter, items, attrs);
  };
  grid_with(windows.shop, ContainerKind::Shop, slots.shop);
  grid_with(windows.warehouse, ContainerKind::Warehouse, slots.warehouse);
  grid_with(windows.npc_box, ContainerKind::MixBox, slots.box);
  grid_with(windows.trainer_box, ContainerKind::TrainerBox, slots.box);
  grid_with(windows.trade, ContainerKind::PartnerTrade, slots.partner_offer);
  grid_with(windows.trade, ContainerKind::OwnTrade, slots.own_offer);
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

}  // namespace ovrid_gui::world::show::stand_in

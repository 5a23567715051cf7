#include "world/show/stand_ins.hpp"

#include <imgui.h>

namespace ovrid_gui::world::show::stand_in {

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

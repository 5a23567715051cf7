/*
 * Keeps a centred modal open while begin_modal is called each frame, and closes it through
 * take_down_modal.
 */
#include "imgui/modal.hpp"

#include <imgui.h>

namespace ovrid_gui::imgui {

bool begin_modal(const char* id, float width) {
  if (!ImGui::IsPopupOpen(id)) ImGui::OpenPopup(id);
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
  // A height of 0 lets the window fit its content.
  ImGui::SetNextWindowSize({width, 0});
  return ImGui::BeginPopupModal(id, nullptr,
                                ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                    ImGuiWindowFlags_NoSavedSettings);
}

void take_down_modal(const char* id) {
  if (!ImGui::IsPopupOpen(id)) return;
  if (ImGui::BeginPopupModal(id)) {
    // ImGui closes the popup being built, so this must stand between begin and end.
    ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
  }
}

}  // namespace ovrid_gui::imgui

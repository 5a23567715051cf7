/*
 * Builds the popup frame that modal bodies are drawn in. begin_modal opens and centres it,
 * modal_close_test runs inside it after the body, and end_modal may follow only when begin_modal
 * returned true. close_modal does a whole begin and end by itself.
 */
#include "modals/modal.hpp"

#include <imgui.h>
#include <imgui_internal.h>

namespace ovrid_gui::modals {
namespace {

constexpr ImGuiWindowFlags modal_flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;

// Nothing is open over the current window: no drop-down list, no other modal.
bool topmost() {
  const ImGuiContext& g = *GImGui;
  return !g.OpenPopupStack.empty() && g.OpenPopupStack.back().Window == ImGui::GetCurrentWindow();
}

}  // namespace

bool begin_modal(const char* id, float width) {
  if (!ImGui::IsPopupOpen(id)) ImGui::OpenPopup(id);
  ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
  // A height of 0 leaves that axis to the content.
  ImGui::SetNextWindowContentSize({width, 0.0f});
  return ImGui::BeginPopupModal(id, nullptr, modal_flags);
}

bool modal_close_test(input::FrameInput& keys) {
  // The press that opened the window is not a press on its backdrop.
  if (ImGui::IsWindowAppearing() || !topmost()) return false;
  const bool backdrop = ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
                        !ImGui::IsWindowHovered(ImGuiHoveredFlags_RootAndChildWindows |
                                                ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
  return backdrop || input::escape_pressed(keys);
}

void end_modal(bool close) {
  if (close) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}

void close_modal(const char* id) {
  if (!ImGui::IsPopupOpen(id)) return;
  // CloseCurrentPopup acts on the popup being drawn, so the modal is begun without a body just to
  // be closed.
  if (ImGui::BeginPopupModal(id, nullptr, modal_flags)) end_modal(true);
}

}  // namespace ovrid_gui::modals

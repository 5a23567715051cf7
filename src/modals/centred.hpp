#pragma once
// Widgets centred across the window's content. The toolkit lays out left to right without knowing
// a group's width beforehand, so each group remembers its width from the frame before (the first
// frame of a window draws it at the left edge, before the window has its size anyway).

#include <imgui.h>

namespace ovrid_gui::modals {

template <class Draw>
void centred(const char* id, Draw&& draw) {
  ImGuiStorage* storage = ImGui::GetStateStorage();
  const ImGuiID key = ImGui::GetID(id);
  const float width = storage->GetFloat(key, 0.0f);
  const float room = ImGui::GetContentRegionAvail().x;
  if (width > 0.0f && width < room) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (room - width) / 2);
  ImGui::BeginGroup();
  draw();
  ImGui::EndGroup();
  storage->SetFloat(key, ImGui::GetItemRectSize().x);
}

}  // namespace ovrid_gui::modals

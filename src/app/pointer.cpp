#include "app/pointer.hpp"

#include <imgui.h>

#include "paint/draw_list_painter.hpp"

namespace ovrid_gui::app {

bool own_pointer_shows(bool default_shape_asked, bool position_known) { return default_shape_asked && position_known; }

void paint_pointer() {
  const ImVec2 position = ImGui::GetIO().MousePos;
  if (!own_pointer_shows(ImGui::GetMouseCursor() == ImGuiMouseCursor_Arrow, ImGui::IsMousePosValid(&position))) {
    return;
  }
  ImGui::SetMouseCursor(ImGuiMouseCursor_None);
  paint::DrawListPainter painter(*ImGui::GetForegroundDrawList());
  arts::paint_picture_whole(painter, {position.x - pointer_offset, position.y - pointer_offset}, pointer_picture,
                            pointer_palette, pointer_cell, false);
}

}  // namespace ovrid_gui::app

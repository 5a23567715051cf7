/*
 * Draws the program's own pointer over the interface. It reads the cursor shape and mouse position
 * from ImGui, hides the system cursor if ours may show, and places the picture for the wanted
 * shape. It has to run after the frame's widgets, because their choice of cursor decides whether
 * it paints.
 */
#include "app/pointer.hpp"

#include <imgui.h>

#include "paint/draw_list_painter.hpp"

namespace ovrid_gui::app {

bool own_pointer_shows(bool default_shape_asked, bool position_known) { return default_shape_asked && position_known; }

PointerLook pointer_look(vocab::PointerShape shape) {
  switch (shape) {
    case vocab::PointerShape::Arrow: return {pointer_picture, &pointer_palette, {2.0f, 2.0f}};
    // The held item is centred on the pointer; the hand takes its lower right, so the item shows.
    case vocab::PointerShape::Grabbing: return {grabbing_picture, &grabbing_palette, {6.0f, 4.0f}};
    // The centre cell's middle.
    case vocab::PointerShape::Crosshair: return {crosshair_picture, &pointer_palette, {11.0f, 11.0f}};
  }
  // A value without a case above gets the arrow.
  return {pointer_picture, &pointer_palette, {2.0f, 2.0f}};
}

void paint_pointer(vocab::PointerShape shape) {
  const ImVec2 position = ImGui::GetIO().MousePos;
  if (!own_pointer_shows(ImGui::GetMouseCursor() == ImGuiMouseCursor_Arrow, ImGui::IsMousePosValid(&position))) {
    return;
  }
  // Must follow the GetMouseCursor check, since it overwrites the shape that check reads.
  ImGui::SetMouseCursor(ImGuiMouseCursor_None);
  paint::DrawListPainter painter(*ImGui::GetForegroundDrawList());
  const PointerLook look = pointer_look(shape);
  // With the mouse at (100, 50), the crosshair's corner goes to (89, 39).
  arts::paint_picture_whole(painter, {position.x - look.hot_spot.x, position.y - look.hot_spot.y}, look.picture,
                            *look.palette, pointer_cell, false);
}

}  // namespace ovrid_gui::app

/*
 * Splits the list's click into a decision without toolkit calls, move_list_answer, and a wrapper,
 * move_list_click, that gathers the input from ImGui and applies the answer. A click on the panel
 * outside the rows and the close bar changes nothing, so the list stays open.
 */
#include "world/buttons/move_list_click.hpp"

#include <imgui.h>

namespace ovrid_gui::world::buttons {

MoveListAnswer move_list_answer(const MoveListLayout& layout, const MoveListInput& input) {
  if (!input.hovered) return {};
  const MoveListHit hit = move_list_hit(layout, input.pointer);
  if (!hit.on_target) return {};
  MoveListAnswer answer;
  answer.hand_cursor = true;
  if (!input.clicked) return answer;
  answer.close = true;
  if (hit.row) answer.action = vocab::UserAction{vocab::action::Say{move_command(*hit.row)}};
  return answer;
}

std::optional<vocab::UserAction> move_list_click(bool& open, const MoveListLayout& layout) {
  if (!open) return std::nullopt;
  const paint::Rect& panel = layout.panel;
  ImGui::SetCursorScreenPos({panel.left, panel.top});
  ImGui::InvisibleButton("move-list", {panel.width(), panel.height()});
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  MoveListInput input;
  input.hovered = ImGui::IsItemHovered();
  input.clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);
  // ImGui reports an invalid position when there is no mouse; the pointer then stays empty and
  // hits nothing.
  if (ImGui::IsMousePosValid(&mouse)) input.pointer = paint::Point{mouse.x, mouse.y};
  MoveListAnswer answer = move_list_answer(layout, input);
  if (answer.hand_cursor) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  if (answer.close) open = false;
  return std::move(answer.action);
}

}  // namespace ovrid_gui::world::buttons

#include "input/focus.hpp"

#include <imgui_internal.h>

namespace ovrid_gui::input {

// A text field keeps the active id while it is being edited; buttons hold it only while pressed.
std::optional<ImGuiID> focused_widget() {
  const ImGuiContext* context = ImGui::GetCurrentContext();
  if (context == nullptr || context->ActiveId == 0) return std::nullopt;
  if (context->InputTextState.ID != context->ActiveId) return std::nullopt;
  return context->ActiveId;
}

// A field that Enter or Escape took the focus from earlier in this frame still counts: the key was
// its own.
bool no_widget_focused() {
  if (focused_widget()) return false;
  const ImGuiContext* context = ImGui::GetCurrentContext();
  return context == nullptr || context->ActiveIdPreviousFrame == 0 ||
         context->InputTextState.ID != context->ActiveIdPreviousFrame;
}

bool focus_is_either(ImGuiID a, ImGuiID b) {
  const auto focused = focused_widget();
  return focused && (*focused == a || *focused == b);
}

}  // namespace ovrid_gui::input

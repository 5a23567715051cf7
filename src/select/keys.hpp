#pragma once
// Key presses of this frame as the select screen and its windows read them: looked at, not
// removed, and without asking for keyboard focus.

#include <imgui.h>

namespace ovrid_gui::select {

[[nodiscard]] inline bool key_pressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false); }

[[nodiscard]] inline bool enter_pressed() { return key_pressed(ImGuiKey_Enter) || key_pressed(ImGuiKey_KeyPadEnter); }

}  // namespace ovrid_gui::select

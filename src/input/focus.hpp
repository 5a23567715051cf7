#pragma once
// Which widget of the current GUI context holds the keyboard focus: the text field being typed
// into. Read from the toolkit's memory of the current frame.

#include <optional>

#include <imgui.h>

namespace ovrid_gui::input {

[[nodiscard]] std::optional<ImGuiID> focused_widget();
// Nor had one at the start of the frame.
[[nodiscard]] bool no_widget_focused();
[[nodiscard]] bool focus_is_either(ImGuiID a, ImGuiID b);

}  // namespace ovrid_gui::input

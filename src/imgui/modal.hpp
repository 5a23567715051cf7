#pragma once
// The program's modal windows: centred, without a title bar, of a fixed width, over a dimmed
// screen. Shown frame by frame while their owner wants them.

namespace ovrid_gui::imgui {

// Opens the modal `id` when needed and begins it; false when it does not show in this frame.
// True must be followed by ImGui::EndPopup().
[[nodiscard]] bool begin_modal(const char* id, float width);

// Closes the modal `id` if it is open; for a window its owner no longer wants.
void take_down_modal(const char* id);

}  // namespace ovrid_gui::imgui

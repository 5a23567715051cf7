#pragma once
// Text input through the system's input method (pinyin and the like) for the ImGui SDL backend.

namespace ovrid_gui::imgui {

// Turns on SDL text input and tells the input method where ImGui's text cursor
// is, so its candidate box opens beside the field being typed into. `zoom` maps interface points
// to window coordinates and may change between frames. One window per process.
void enable_ime(const float* zoom);

}  // namespace ovrid_gui::imgui

#pragma once
// The widget ids of the chat line's two fields. Fixed, so the raw input hook, which runs before
// any window exists in the frame, can ask whether one of them holds the keyboard focus.

#include <imgui.h>

namespace ovrid_gui::input {

inline constexpr ImGuiID CHAT_FIELDS_SEED = 0x4b43484c;  // the fields' id stack base
inline constexpr const char* CHAT_MESSAGE_LABEL = "##chat-message";
inline constexpr const char* CHAT_TARGET_LABEL = "##chat-target";

[[nodiscard]] ImGuiID chat_message_field();
[[nodiscard]] ImGuiID chat_target_field();
[[nodiscard]] bool chat_input_focused();

}  // namespace ovrid_gui::input

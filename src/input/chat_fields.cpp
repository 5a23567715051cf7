/*
 * Hashes the labels from the seed as ImGui does, so the ids match only widgets submitted with the
 * seed on top of the id stack.
 */
#include "input/chat_fields.hpp"

#include <imgui_internal.h>

#include "input/focus.hpp"

namespace ovrid_gui::input {

ImGuiID chat_message_field() { return ImHashStr(CHAT_MESSAGE_LABEL, 0, CHAT_FIELDS_SEED); }
ImGuiID chat_target_field() { return ImHashStr(CHAT_TARGET_LABEL, 0, CHAT_FIELDS_SEED); }
bool chat_input_focused() { return focus_is_either(chat_message_field(), chat_target_field()); }

}  // namespace ovrid_gui::input

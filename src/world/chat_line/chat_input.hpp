#pragma once
// The chat input line: a strip with the message field and the whisper-target field. Enter opens
// it, Enter sends; Up and Down walk the own earlier lines, or in the target field the names of
// the recent whisperers; Tab goes between the fields. It closes in the frame in which neither
// field keeps the keyboard focus, sending the line first when Enter took the focus away.

#include <optional>

#include <imgui.h>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"
#include "input/frame_input.hpp"
#include "paint/geometry.hpp"

namespace ovrid_gui::world::chat_line {

// Whether a window that takes the keyboard is open, so Enter belongs to it.
[[nodiscard]] bool keyboard_dialog_open(const world::GuiState& gui);

// Once per frame, with the strip in interface points; the key presses it acts on are taken from
// `keys`. Returns the line said or whispered.
[[nodiscard]] std::optional<vocab::UserAction> show_chat_input(const paint::Rect& strip, world::GuiState& gui,
                                                             input::FrameInput& keys);

}  // namespace ovrid_gui::world::chat_line

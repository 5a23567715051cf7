#pragma once
// The message box that tells when the Square or Castle can be entered, and its texts.

#include <cstdint>
#include <string>
#include <string_view>

#include "input/frame_input.hpp"

namespace ovrid_gui::modals {

inline constexpr float MESSAGE_BOX_WIDTH = 280;

inline constexpr std::string_view SQUARE_NAME = "试炼广场";
inline constexpr std::string_view CASTLE_NAME = "苍岩城堡";

// True when "确定" was clicked or Enter pressed (the press is consumed).
[[nodiscard]] bool message_box_body(std::string_view title, std::string_view text, input::FrameInput& keys);

// The framed message box; true when it closes in this frame (its button, Enter or the close test).
[[nodiscard]] bool message_box(const char* id, std::string_view title, std::string_view text,
                               input::FrameInput& keys);

// The answer to the question when an event can be entered: in `minutes`, or now.
[[nodiscard]] std::string event_entry_time_text(bool is_castle, bool known, std::uint8_t minutes);

}  // namespace ovrid_gui::modals

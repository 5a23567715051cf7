#pragma once
// The yes/no question: a title, a message (red as a warning), the title's own button and "取消".

#include <string_view>

#include "modals/modal.hpp"

namespace ovrid_gui::modals {

inline constexpr float CONFIRM_WIDTH = 300;

// Sets `answer` to Confirmed or Cancelled on a click; leaves it otherwise.
void confirm_window_body(std::string_view title, std::string_view message, bool warning, ModalAnswer& answer);
void confirm_buttons(std::string_view title, ModalAnswer& answer);

// The confirmation as a modal: its answer, with the close test counted as Cancelled.
[[nodiscard]] ModalAnswer show_confirm(const char* id, std::string_view title, std::string_view message, bool warning,
                                       input::FrameInput& keys);

}  // namespace ovrid_gui::modals

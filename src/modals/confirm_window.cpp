/*
 * Asks a yes/no question in a modal and returns the answer of this frame, None while the player
 * has not decided.
 */
#include "modals/confirm_window.hpp"

#include <string>

#include "modals/widgets.hpp"

namespace ovrid_gui::modals {

void confirm_window_body(std::string_view title, std::string_view message, bool warning, ModalAnswer& answer) {
  label(title);
  space(10);
  wrapped_label(message, warning ? RED : LIGHT_GREY);
  space(12);
  confirm_buttons(title, answer);
}

void confirm_buttons(std::string_view title, ModalAnswer& answer) {
  // The title is a view that need not end in a null character, so the button gets a copy that
  // does.
  const std::string yes(title);
  if (button(yes.c_str())) answer = ModalAnswer::Confirmed;
  ImGui::SameLine();
  if (button("取消")) answer = ModalAnswer::Cancelled;
}

ModalAnswer show_confirm(const char* id, std::string_view title, std::string_view message, bool warning,
                         input::FrameInput& keys) {
  ModalAnswer answer = ModalAnswer::None;
  const ModalResponse response = show_modal(id, CONFIRM_WIDTH, keys, [&] {
    confirm_window_body(title, message, warning, answer);
    return answer != ModalAnswer::None;
  });
  // A click in the same frame wins over the close test, so a confirmation is not turned into
  // Cancelled.
  if (answer == ModalAnswer::None && response.close_test) answer = ModalAnswer::Cancelled;
  return answer;
}

}  // namespace ovrid_gui::modals

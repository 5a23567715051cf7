/*
 * Draws a one-button message inside the shared modal frame and words the event entry times it can
 * show. The body's answer closes the frame, and the frame's own close test counts as the same
 * answer.
 */
#include "modals/message_box.hpp"

#include "modals/centred.hpp"
#include "modals/modal.hpp"
#include "modals/widgets.hpp"

namespace ovrid_gui::modals {

bool message_box_body(std::string_view title, std::string_view text, input::FrameInput& keys) {
  centred("title", [&] { label(title); });
  space(10);
  wrapped_label(text, LIGHT_GREY, 15);
  space(12);
  bool done = false;
  centred("ok", [&] { done = button("确定"); });
  // Enter is read first: with `done` in front, a click would leave the same frame's press
  // unconsumed.
  return input::enter_pressed(keys) || done;
}

bool message_box(const char* id, std::string_view title, std::string_view text, input::FrameInput& keys) {
  bool done = false;
  const ModalResponse response = show_modal(id, MESSAGE_BOX_WIDTH, keys, [&] {
    done = message_box_body(title, text, keys);
    return done;
  });
  return done || response.close_test;
}

std::string event_entry_time_text(bool is_castle, bool known, std::uint8_t minutes) {
  const std::string_view name = is_castle ? CASTLE_NAME : SQUARE_NAME;
  if (!known) return "现在可以进入" + std::string(name) + "。";
  return std::to_string(minutes) + (is_castle ? " 分钟后可以进入" : " 分后可以进入") + std::string(name) + "。";
}

}  // namespace ovrid_gui::modals

#pragma once
// The frame every modal window of the game screen shares: centred on the screen over a dimmed
// backdrop that takes all input, its body in a region of a fixed width, and the close test that
// counts as the cancel answer when the body gave none in the frame.

#include <cstdint>

#include "input/frame_input.hpp"

namespace ovrid_gui::modals {

// A modal's answer for one frame.
enum class ModalAnswer : std::uint8_t { Cancelled = 0, Confirmed = 1, None = 2 };

struct ModalResponse {
  bool shown = false;
  // A primary click on the backdrop, or Escape while this modal is the top-most one and no popup
  // is open over it (the press is then consumed).
  bool close_test = false;
};

// Opens the modal `id` when needed and begins it; false when it does not show in this frame.
bool begin_modal(const char* id, float width);
// Inside the begun modal, after its body.
[[nodiscard]] bool modal_close_test(input::FrameInput& keys);
// Ends the begun modal, taking it down when `close`.
void end_modal(bool close);
// Takes down the modal `id` when the state that showed it is gone.
void close_modal(const char* id);

// Shows the modal with `body` inside; `body` returns true when its answer closes the window.
template <class Body>
ModalResponse show_modal(const char* id, float width, input::FrameInput& keys, Body&& body) {
  ModalResponse response;
  if (!begin_modal(id, width)) return response;
  response.shown = true;
  const bool answered = body();
  response.close_test = modal_close_test(keys);
  end_modal(answered || response.close_test);
  return response;
}

}  // namespace ovrid_gui::modals

#pragma once
// Thin ImGui painters of the update notice and of the restart and automatic-update questions.
// Everything they show comes from update/notice.hpp and update/dialogs.hpp.

#include "update/dialogs.hpp"
#include "update/notice.hpp"

namespace ovrid_gui::update {

// Draws the notice at the cursor while the phase is not Idle; answers what a click asked for.
[[nodiscard]] NoticeClick notice_ui(const PhaseRecord& phase, BuildVersion running);
// The width notice_ui takes in the current font; 0 while Idle.
[[nodiscard]] float notice_width(const PhaseRecord& phase, BuildVersion running);

// The window bodies: they write the answer of a button clicked in this frame.
void restart_dialog(BuildVersion offered, ModalAnswer& answer);
void auto_update_dialog(ModalAnswer& answer);

// Each body in its modal window for this frame. Escape or a click beside the window counts as
// Cancel. A window that is no longer wanted is taken down in the same frame: ImGui drops a modal
// that is no longer drawn only a few frames later, and it blocks the screen's input until then.
[[nodiscard]] ModalAnswer restart_window(BuildVersion offered);
[[nodiscard]] ModalAnswer auto_update_window();
void take_down_restart_window();
void take_down_auto_update_window();

}  // namespace ovrid_gui::update

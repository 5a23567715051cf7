#pragma once
// Thin ImGui painters of the update notice and of the restart and automatic-update questions.
// Everything they show comes from update/notice.hpp and update/dialogs.hpp.

#include "update/dialogs.hpp"
#include "update/notice.hpp"

namespace ovrid_gui::update {

// Draws the notice at the cursor while the phase is not Idle; answers what a click asked for.
[[nodiscard]] NoticeClick notice_ui(const PhaseRecord& phase, BuildVersion running);

// The window bodies: they write the answer of a button clicked in this frame.
void restart_dialog(BuildVersion offered, ModalAnswer& answer);
void auto_update_dialog(ModalAnswer& answer);

// Each body in its modal window for this frame. Escape or a click beside the window counts as
// Cancel; a window no longer shown goes with take_down_update_windows().
[[nodiscard]] ModalAnswer restart_window(BuildVersion offered);
[[nodiscard]] ModalAnswer auto_update_window();
// Closes whichever of the two is open; for a frame in which neither is wanted.
void take_down_update_windows();

}  // namespace ovrid_gui::update

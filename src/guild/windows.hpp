#pragma once
// The guild's modal windows: the guild master's question, the create form and the leave or
// dissolve confirmation. Each shows only while called; a click on the backdrop or Escape counts as
// the cancel answer when the window gave none in the frame.

#include "guild/dialog.hpp"
#include "input/frame_input.hpp"
#include "modals/modal.hpp"

namespace ovrid_gui::guild {

inline constexpr const char* MASTER_PROMPT_ID = "##guild-master";
inline constexpr const char* CREATE_FORM_ID = "##guild-create";
inline constexpr const char* LEAVE_CONFIRM_ID = "##guild-leave";
inline constexpr float MASTER_PROMPT_WIDTH = 280;
// The grid, a gap of 8 and the tools column side by side.
inline constexpr float CREATE_FORM_WIDTH = 360;

// Confirmed: create a guild; Cancelled: no.
[[nodiscard]] modals::ModalAnswer master_prompt(input::FrameInput& keys);
[[nodiscard]] FormAnswer create_window(GuildCreateForm& form, input::FrameInput& keys);
// `dissolve`: the player is the guild's master.
[[nodiscard]] modals::ModalAnswer confirm_leave(bool dissolve, input::FrameInput& keys);

// The question's inside: sets `answer` on a click.
void master_prompt_body(modals::ModalAnswer& answer);
// The form's inside; `enter` is this frame's Enter.
[[nodiscard]] FormAnswer create_form_body(GuildCreateForm& form, bool enter);
// The editor: the 176-point grid, then the palette, preview and "清除标志" beside it.
void mark_grid(GuildCreateForm& form);
void mark_tools(GuildCreateForm& form);

// The answers of the two windows the dialog may show; the closed ones taken down.
struct DialogAnswer {
  modals::ModalAnswer master = modals::ModalAnswer::None;
  FormAnswer form;
};
[[nodiscard]] DialogAnswer show_dialog(GuildDialog* dialog, input::FrameInput& keys);

}  // namespace ovrid_gui::guild

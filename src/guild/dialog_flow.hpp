#pragma once
// How the guild windows' answers and the server's replies move the guild dialog on:
// the master's question → waiting for the form → the form → none; and the actions they raise.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "vocab/user_action.hpp"
#include "guild/dialog.hpp"
#include "modals/modal.hpp"

namespace ovrid_gui::guild {

using vocab::UserAction;

// The guild master the dialog was opened at, whatever it shows now.
[[nodiscard]] ObjectId dialog_npc(const GuildDialog& dialog);

// Yes waits for the form; no closes the dialog. Either is sent.
[[nodiscard]] std::optional<UserAction> apply_master_answer(std::optional<GuildDialog>& dialog,
                                                            modals::ModalAnswer answer);
// Cancel closes the form and tells the master no; create sends the form and waits.
[[nodiscard]] std::optional<UserAction> apply_form_answer(std::optional<GuildDialog>& dialog, const FormAnswer& answer);

// The master's answer to our yes arrived: a dialog still open becomes an empty form.
void open_create_form(std::optional<GuildDialog>& dialog);
// The create request failed: the form may try again; a refusal shows in its status line.
void create_failed(std::optional<GuildDialog>& dialog, bool refused);

// The chat command that leaves or dissolves the guild, on a confirmation; any answer closes it.
[[nodiscard]] std::optional<UserAction> apply_leave_answer(bool& confirm_open, bool dissolve,
                                                                modals::ModalAnswer answer);

}  // namespace ovrid_gui::guild

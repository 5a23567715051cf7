/*
 * Moves the guild dialog through its states: the master's question, the wait after a yes, then the
 * create form. Each function ignores calls that do not fit the current state, and the apply
 * functions return the action to send, if there is one.
 */
#include "guild/dialog_flow.hpp"

namespace ovrid_gui::guild {
ObjectId dialog_npc(const GuildDialog& dialog) {
  // Compiles only while each alternative of GuildDialog has an npc field.
  return std::visit([](const auto& shown) { return shown.npc; }, dialog);
}

std::optional<UserAction> apply_master_answer(std::optional<GuildDialog>& dialog, modals::ModalAnswer answer) {
  if (!dialog || !std::holds_alternative<MasterPrompt>(*dialog) || answer == modals::ModalAnswer::None) return {};
  if (answer == modals::ModalAnswer::Confirmed) {
    // The new state is built before the assignment destroys the old one, so the npc carries over.
    dialog = AwaitingForm{std::get<MasterPrompt>(*dialog).npc};
    return UserAction::GuildMasterAnswer{true};
  }
  dialog.reset();
  return UserAction::GuildMasterAnswer{false};
}

std::optional<UserAction> apply_form_answer(std::optional<GuildDialog>& dialog, const FormAnswer& answer) {
  auto* form = dialog ? std::get_if<GuildCreateForm>(&*dialog) : nullptr;
  if (form == nullptr) return {};
  if (std::holds_alternative<FormCancel>(answer)) {
    dialog.reset();
    // Cancelling the form sends the same refusal as saying no to the master.
    return UserAction::GuildMasterAnswer{false};
  }
  if (const auto* create = std::get_if<FormCreate>(&answer)) {
    form->creating = true;
    form->failed = false;
    return UserAction::CreateGuild{create->name, create->mark};
  }
  return {};
}

void open_create_form(std::optional<GuildDialog>& dialog) {
  if (!dialog) return;
  GuildCreateForm form;
  // Read before the dialog is replaced; the rest of the form starts fresh.
  form.npc = dialog_npc(*dialog);
  dialog = std::move(form);
}

void create_failed(std::optional<GuildDialog>& dialog, bool refused) {
  auto* form = dialog ? std::get_if<GuildCreateForm>(&*dialog) : nullptr;
  if (form == nullptr) return;
  form->creating = false;
  // Without a refusal the flag keeps the false set when the request was raised, so the form can be
  // tried again with no failure text.
  if (refused) form->failed = true;
}

std::optional<UserAction> apply_leave_answer(bool& confirm_open, bool dissolve, modals::ModalAnswer answer) {
  if (answer == modals::ModalAnswer::None) return std::nullopt;
  // Either answer closes the question; only a confirmation goes on to send the chat command.
  confirm_open = false;
  if (answer != modals::ModalAnswer::Confirmed) return std::nullopt;
  return UserAction::Say{dissolve ? "/解散战盟" : "/退盟"};
}

}  // namespace ovrid_gui::guild

/*
 * Turns row clicks, panel buttons and window answers into changes of FriendsPanel plus at most one
 * UserAction, which is returned for the caller to carry out. Opening a window means assigning
 * letter_view, which holds one window at a time, so a new one replaces the old. Requests that need
 * an answer leave traces in the panel, such as an open ReadLetter or the sending flag, and the
 * handlers for the replies look for these.
 */
#include "friends/panel_actions.hpp"

namespace ovrid_gui::friends {
namespace {

using Action = std::optional<UserAction>;

// Holds the panel by reference, which is why its const operators can still change it.
struct ClickVisitor {
  FriendsPanel& panel;
  Action operator()(std::monostate) const { return {}; }
  Action operator()(const FriendClick& click) const {
    panel.marked_friend = click.name;
    if (click.double_click) panel.letter_view = WriteLetter{click.name, {}, {}, true, false};
    return {};
  }
  Action operator()(const LetterClick& click) const {
    panel.marked_letter = click.letter;
    if (!click.double_click) return {};
    // The window opens at once without a body; the reply fills it in after matching the letter id.
    panel.letter_view = ReadLetter{std::nullopt, click.letter};
    return UserAction::ReadLetter{click.letter};
  }
};

struct AnswerVisitor {
  FriendsPanel& panel;
  Action operator()(std::monostate) const { return {}; }
  Action operator()(const answer::AddFriend& add) const {
    panel.letter_view.reset();
    panel.pending_friend_add = add.name;
    return UserAction::AddFriend{add.name};
  }
  Action operator()(const answer::DeleteFriend& remove) const {
    panel.letter_view.reset();
    // The mark goes only if it still names the deleted friend; a different row marked meanwhile
    // keeps its mark.
    if (panel.marked_friend == remove.name) panel.marked_friend.reset();
    panel.pending_friend_delete = remove.name;
    return UserAction::DeleteFriend{remove.name};
  }
  Action operator()(const answer::Send& send) const {
    auto* letter = panel.letter_view ? std::get_if<WriteLetter>(&*panel.letter_view) : nullptr;
    // The window stays open while sending, so the typed text survives a failure. The reply clears
    // this flag and closes the window on success.
    if (letter) letter->sending = true;
    return UserAction::SendLetter{send.recipient, send.subject, send.body};
  }
  Action operator()(const answer::Reply& reply) const {
    panel.letter_view = WriteLetter{reply.recipient, reply.subject, {}, true, false};
    return {};
  }
  Action operator()(const answer::DeleteLetter& remove) const {
    panel.letter_view.reset();
    if (panel.marked_letter == remove.letter) panel.marked_letter.reset();
    return UserAction::DeleteLetter{remove.letter};
  }
  Action operator()(const answer::Close&) const {
    panel.letter_view.reset();
    return {};
  }
};

WriteLetter new_letter(std::string recipient) { return {std::move(recipient), {}, {}, true, false}; }

}  // namespace

Action on_list_click(FriendsPanel& panel, const ListClick& click) { return std::visit(ClickVisitor{panel}, click); }

// The buttons test only that something is marked; whether it still exists is button_enabled's
// check, to be made before this call.
Action on_panel_button(FriendsPanel& panel, std::size_t button) {
  if (panel.letters_tab == MAIL_TAB) {
    switch (button) {
      case 0: panel.letter_view = new_letter({}); return {};
      case 1:
        if (!panel.marked_letter) return {};
        panel.letter_view = ReadLetter{std::nullopt, *panel.marked_letter};
        return UserAction::ReadLetter{*panel.marked_letter};
      case 2: {
        if (!panel.marked_letter) return {};
        // Copied first, because the reset destroys the marked value that the action needs.
        const std::uint16_t letter = *panel.marked_letter;
        panel.marked_letter.reset();
        return UserAction::DeleteLetter{letter};
      }
      default: return {};
    }
  }
  switch (button) {
    case 0: panel.letter_view = AddFriend{{}, true}; return {};
    case 1:
      // This merely opens the question; the delete request is raised once the window answers.
      if (panel.marked_friend) panel.letter_view = DeleteFriend{*panel.marked_friend};
      return {};
    case 2: panel.letter_view = new_letter(panel.marked_friend.value_or(std::string{})); return {};
    default: return {};
  }
}

Action apply_answer(FriendsPanel& panel, const FriendsAnswer& answer) {
  return std::visit(AnswerVisitor{panel}, answer);
}

void on_panel_closed(FriendsPanel& panel) {
  // Marks and pending names are left as they are.
  if (panel.letter_view && !std::holds_alternative<WriteLetter>(*panel.letter_view)) panel.letter_view.reset();
}

}  // namespace ovrid_gui::friends

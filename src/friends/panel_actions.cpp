#include "friends/panel_actions.hpp"

namespace ovrid_gui::friends {
namespace {

struct ClickVisitor {
  FriendsPanel& panel;
  MailRequest operator()(std::monostate) const { return {}; }
  MailRequest operator()(const FriendClick& click) const {
    panel.marked_friend = click.name;
    if (click.double_click) panel.dialog = WriteLetter{click.name, {}, {}, true, false};
    return {};
  }
  MailRequest operator()(const LetterClick& click) const {
    panel.marked_letter = click.letter;
    if (!click.double_click) return {};
    panel.dialog = ReadLetter{std::nullopt, click.letter};
    return request::ReadLetter{click.letter};
  }
};

struct AnswerVisitor {
  FriendsPanel& panel;
  MailRequest operator()(std::monostate) const { return {}; }
  MailRequest operator()(const answer::AddFriend& add) const {
    panel.dialog.reset();
    panel.pending_add = add.name;
    return request::AddFriend{add.name};
  }
  MailRequest operator()(const answer::DeleteFriend& remove) const {
    panel.dialog.reset();
    if (panel.marked_friend == remove.name) panel.marked_friend.reset();
    panel.pending_delete = remove.name;
    return request::DeleteFriend{remove.name};
  }
  MailRequest operator()(const answer::Send& send) const {
    if (auto* letter = panel.dialog ? std::get_if<WriteLetter>(&*panel.dialog) : nullptr) letter->sending = true;
    return request::SendLetter{send.recipient, send.subject, send.body};
  }
  MailRequest operator()(const answer::Reply& reply) const {
    panel.dialog = WriteLetter{reply.recipient, reply.subject, {}, true, false};
    return {};
  }
  MailRequest operator()(const answer::DeleteLetter& remove) const {
    panel.dialog.reset();
    if (panel.marked_letter == remove.letter) panel.marked_letter.reset();
    return request::DeleteLetter{remove.letter};
  }
  MailRequest operator()(const answer::Close&) const {
    panel.dialog.reset();
    return {};
  }
};

WriteLetter new_letter(std::string recipient) { return {std::move(recipient), {}, {}, true, false}; }

}  // namespace

MailRequest on_list_click(FriendsPanel& panel, const ListClick& click) { return std::visit(ClickVisitor{panel}, click); }

MailRequest on_panel_button(FriendsPanel& panel, std::size_t button) {
  if (panel.tab == MAIL_TAB) {
    switch (button) {
      case 0: panel.dialog = new_letter({}); return {};
      case 1:
        if (!panel.marked_letter) return {};
        panel.dialog = ReadLetter{std::nullopt, *panel.marked_letter};
        return request::ReadLetter{*panel.marked_letter};
      case 2: {
        if (!panel.marked_letter) return {};
        const std::uint16_t letter = *panel.marked_letter;
        panel.marked_letter.reset();
        return request::DeleteLetter{letter};
      }
      default: return {};
    }
  }
  switch (button) {
    case 0: panel.dialog = AddFriend{{}, true}; return {};
    case 1:
      if (panel.marked_friend) panel.dialog = DeleteFriend{*panel.marked_friend};
      return {};
    case 2: panel.dialog = new_letter(panel.marked_friend.value_or(std::string{})); return {};
    default: return {};
  }
}

MailRequest apply_answer(FriendsPanel& panel, const FriendsAnswer& answer) {
  return std::visit(AnswerVisitor{panel}, answer);
}

void on_panel_closed(FriendsPanel& panel) {
  if (panel.dialog && !std::holds_alternative<WriteLetter>(*panel.dialog)) panel.dialog.reset();
}

}  // namespace ovrid_gui::friends

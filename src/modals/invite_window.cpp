/*
 * Shows an invitation from another player and turns the answer into an action. show_invite decides
 * whether to ask at all, invite_window places the window and draws its body, and a click travels
 * back through the answer reference. The caller keeps the remembered inviter between frames and
 * passes the accepted or refused result to invite_action.
 */
#include "modals/invite_window.hpp"

#include <imgui.h>

#include <string>

#include "modals/widgets.hpp"

namespace ovrid_gui::modals {

vocab::UserAction invite_action(InviteKind kind, bool accept) {
  using vocab::UserAction;
  switch (kind) {
    case InviteKind::Trade: return UserAction::TradeAnswer{accept};
    case InviteKind::Guild: return UserAction::GuildJoinAnswer{accept};
    case InviteKind::Party: return UserAction::PartyAnswer{accept};
    case InviteKind::Friend: return UserAction::FriendAnswer{accept};
  }
  // Reached only by a value outside the enumerators; it gives the function a result on every path.
  return UserAction::TradeAnswer{accept};
}

ModalAnswer invite_window(const char* kind_id, std::string_view title, std::string_view inviter,
                          std::string_view second_line) {
  ModalAnswer answer = ModalAnswer::None;
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  // The pivot (0.5, 0) puts the middle of the window's top edge at this point, and setting it
  // every frame keeps it centred when the viewport changes size.
  ImGui::SetNextWindowPos({viewport->GetCenter().x, viewport->Pos.y + INVITE_TOP_OFFSET}, ImGuiCond_Always,
                          {0.5f, 0.0f});
  ImGui::SetNextWindowContentSize({INVITE_WIDTH, 0.0f});
  // ImGui takes the window's identity from the part after ###, so the visible title can change
  // without making a new window.
  const std::string name = std::string(title) + "###" + kind_id;
  if (ImGui::Begin(name.c_str(), nullptr,
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                       ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
    invite_body(inviter, second_line, answer);
  }
  // ImGui needs End even when Begin returned false.
  ImGui::End();
  return answer;
}

ModalAnswer invite_window(InviteKind kind, std::string_view inviter) {
  const InviteText& text = invite_text(kind);
  return invite_window(text.window_id, text.title, inviter, text.second_line);
}

ModalAnswer show_invite(const std::optional<std::string>& pending, std::optional<std::string>& remembered,
                        bool suppress, InviteKind kind) {
  // After an answer to "A" the window stays away while "A" is pending, but a pending "B" opens it
  // again.
  if (!pending || suppress || remembered == pending) return ModalAnswer::None;
  const ModalAnswer answer = invite_window(kind, *pending);
  if (answer != ModalAnswer::None) remembered = pending;
  return answer;
}

void invite_body(std::string_view inviter, std::string_view second_line, ModalAnswer& answer) {
  invite_lines(inviter, second_line);
  space(8);
  invite_buttons(answer);
}

void invite_lines(std::string_view inviter, std::string_view second_line) {
  strong_label(inviter);
  label(second_line);
}

void invite_buttons(ModalAnswer& answer) {
  if (button("接受")) answer = ModalAnswer::Confirmed;
  ImGui::SameLine();
  if (button("拒绝")) answer = ModalAnswer::Cancelled;
}

}  // namespace ovrid_gui::modals

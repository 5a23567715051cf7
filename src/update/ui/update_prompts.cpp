/*
 * Places the update notice and carries its restart click over to the restart window. A download
 * click returns its action at once, while a restart click only sets restart_asked in the
 * UpdateNotice. show_restart_prompt acts on that flag in its own call and keeps the window up
 * until an answer clears it.
 */
#include "update/ui/update_prompts.hpp"

#include <imgui.h>

#include "update/ui/update_ui.hpp"

namespace ovrid_gui::update {
namespace {

// From the window's top and right edges.
constexpr float notice_margin = 8;

}  // namespace

std::optional<UserAction> show_update_notice(UpdateNotice& notice, update::BuildVersion running) {
  const float width = update::notice_width(notice.phase, running);
  if (width == 0) return std::nullopt;
  const ImVec2 origin = ImGui::GetWindowPos();
  // Right-aligned, so the width is needed first: 100 wide in an 800 wide window starts 692 from
  // its left.
  ImGui::SetCursorScreenPos({origin.x + ImGui::GetWindowWidth() - notice_margin - width, origin.y + notice_margin});
  switch (update::notice_ui(notice.phase, running)) {
    case update::NoticeClick::StartDownload: return UserAction::RestartUpdateTask{};
    case update::NoticeClick::RequestRestart: notice.restart_asked = true; break;
    case update::NoticeClick::Nothing: break;
  }
  return std::nullopt;
}

std::optional<UserAction> show_restart_prompt(UpdateNotice* notice) {
  if (notice == nullptr || !notice->restart_asked || notice->phase.phase != update::UpdatePhase::Ready) {
    // A flag left set would open the window unasked once the phase is Ready again.
    if (notice != nullptr) notice->restart_asked = false;
    update::take_down_restart_window();
    return std::nullopt;
  }
  const update::ModalAnswer answer = update::restart_window(notice->phase.version);
  if (answer == update::ModalAnswer::NoAnswer) return std::nullopt;
  notice->restart_asked = false;
  if (answer == update::ModalAnswer::Confirm) return UserAction::RestartForUpdate{};
  return std::nullopt;
}

}  // namespace ovrid_gui::update

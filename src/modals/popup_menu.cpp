/*
 * Draws a short option list as a column of buttons and turns the clicked one into an answer.
 * popup_menu_content runs that column inside the shared modal and adds the frame's close test to
 * the result.
 */
#include "modals/popup_menu.hpp"

#include <imgui.h>

#include <string>

#include "modals/modal.hpp"
#include "modals/widgets.hpp"

namespace ovrid_gui::modals {
namespace {

constexpr float option_size = 16;
constexpr float option_height = 34;
constexpr float spacing = 8;

}  // namespace

std::array<PopupOption, POPUP_MAX_OPTIONS> exit_menu() {
  return {{
      {"退出游戏", vocab::UserAction::Exit{}},
      {"回到登录界面", vocab::UserAction::BackToLogin{}},
      {"回到角色选择", vocab::UserAction::LeaveToCharacterList{}},
      {"取消", std::nullopt},
  }};
}

PopupAnswer popup_menu(std::span<const PopupOption> options) {
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, spacing});
  PopupAnswer answer;
  for (std::size_t i = 0; i < options.size() && i < POPUP_MAX_OPTIONS && !options[i].label.empty(); ++i) {
    FontScope font(option_size);
    const std::string text(options[i].label);
    if (button(text.c_str(), true, {-1, option_height})) {
      answer = {options[i].action, true};
      // Leaves the loop, not the function, so the pushed style variable is still popped.
      break;
    }
  }
  ImGui::PopStyleVar();
  return answer;
}

PopupAnswer popup_menu_content(const char* id, std::span<const PopupOption> options, input::FrameInput& keys) {
  PopupAnswer answer;
  const ModalResponse response = show_modal(id, POPUP_WIDTH, keys, [&] {
    answer = popup_menu(options);
    return answer.done;
  });
  // When only the close test fired, `done` is true and `action` stays empty, the same answer as
  // "取消".
  answer.done = answer.done || response.close_test;
  return answer;
}

}  // namespace ovrid_gui::modals

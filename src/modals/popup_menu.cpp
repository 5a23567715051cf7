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

std::optional<std::size_t> popup_menu(std::span<const std::string_view> labels) {
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, spacing});
  std::optional<std::size_t> chosen;
  for (std::size_t i = 0; i < labels.size() && i < POPUP_MAX_OPTIONS && !labels[i].empty(); ++i) {
    FontScope font(option_size);
    const std::string text(labels[i]);
    if (button(text.c_str(), true, {-1, option_height})) {
      chosen = i;
      break;
    }
  }
  ImGui::PopStyleVar();
  return chosen;
}

PopupAnswer popup_menu_content(const char* id, std::span<const std::string_view> labels, input::FrameInput& keys) {
  PopupAnswer answer;
  const ModalResponse response = show_modal(id, POPUP_WIDTH, keys, [&] {
    answer.chosen = popup_menu(labels);
    return answer.chosen.has_value();
  });
  answer.done = answer.chosen.has_value() || response.close_test;
  return answer;
}

std::array<std::string_view, 4> exit_menu_labels() {
  std::array<std::string_view, 4> labels;
  for (std::size_t i = 0; i < EXIT_MENU.size(); ++i) labels[i] = EXIT_MENU[i].label;
  return labels;
}

}  // namespace ovrid_gui::modals

#include "modals/amount_field.hpp"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "modals/amounts.hpp"
#include "modals/item_probe.hpp"

namespace ovrid_gui::modals {
namespace {

// Typed and pasted characters other than digits never reach the text.
int digits_only(ImGuiInputTextCallbackData* data) {
  return data->EventChar >= '0' && data->EventChar <= '9' ? 0 : 1;
}

}  // namespace

void amount_field(std::string& text, bool& focus_request) {
  if (focus_request) {
    ImGui::SetKeyboardFocusHere();
    focus_request = false;
  }
  ImGui::SetNextItemWidth(-FLT_MIN);
  ImGui::InputTextWithHint("##amount", "金额", &text, ImGuiInputTextFlags_CallbackCharFilter, digits_only);
  probe_last_item("##amount");
  keep_digits(text);
}

}  // namespace ovrid_gui::modals

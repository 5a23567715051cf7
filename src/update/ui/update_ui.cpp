/*
 * Paints the update notice and two modal questions with ImGui, holding no state between frames.
 * The notice functions both derive their control from notice_control, so the measured width and
 * the drawn item follow the same phase. For a question, show_window opens the modal, lets the body
 * write a button's answer, then looks for a dismissal and closes the popup on an answer.
 */
#include "update/ui/update_ui.hpp"

#include <imgui.h>

#include <string_view>

#include "fonts/atlas.hpp"
#include "imgui/modal.hpp"

namespace ovrid_gui::update {
namespace {

// Opening and taking down a window must use the same id, so both go through these constants.
constexpr const char* restart_window_id = "restart-update";
constexpr const char* auto_update_window_id = "auto-update";
constexpr float heading_size = 18;

// Imitates bold by drawing the text twice, the second time one unit to the right, so callers must
// allow one extra unit of width. It writes to the draw list only: the cursor stays put and the
// last item is unchanged.
void bold_text_at(ImVec2 at, std::string_view text, ImU32 colour) {
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  painter.AddText(at, colour, text.data(), text.data() + text.size());
  painter.AddText({at.x + 1, at.y}, colour, text.data(), text.data() + text.size());
}

// Dark fills in every state, so the green text reads on the button hovered and pressed too.
constexpr ImU32 button_fill = 0xe0282828;
constexpr ImU32 button_hovered = 0xf0383c3c;
constexpr ImU32 button_pressed = 0xff484c4c;

// The three button colours are popped together at the end, and the plain branch pops its own text
// colour first; ImGui needs every push matched.
bool control_button(const NoticeControl& control) {
  ImGui::PushStyleColor(ImGuiCol_Button, button_fill);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, button_hovered);
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, button_pressed);
  bool clicked = false;
  if (!control.emphasised) {
    ImGui::PushStyleColor(ImGuiCol_Text, control.colour);
    ImGui::PushID("update-notice");
    clicked = ImGui::Button(control.label.c_str());
    ImGui::PopID();
    ImGui::PopStyleColor();
  } else {
    // The bold label can't be drawn by the button itself, so the button gets a hidden "##" label
    // and the text is painted over it.
    const char* begin = control.label.data();
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    const ImVec2 text = ImGui::CalcTextSize(begin, begin + control.label.size());
    // Read before the button is submitted, because the button moves the cursor on.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // With text 40 by 13 and padding 4 by 3 the button is 49 by 19, the 1 being the bold offset.
    clicked = ImGui::Button("##update-notice", {text.x + 1 + 2 * padding.x, text.y + 2 * padding.y});
    bold_text_at({at.x + padding.x, at.y + padding.y}, control.label, control.colour);
  }
  ImGui::PopStyleColor(3);
  return clicked;
}

// Escape, or a press beside the window that is on top. A press on one of its buttons has made
// that button active by now, which must not hide that the window is under the pointer.
bool close_test() {
  // Key repeat is off, so holding Escape counts as one press.
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) return true;
  return ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
         !ImGui::IsWindowHovered(ImGuiHoveredFlags_RootAndChildWindows | ImGuiHoveredFlags_AllowWhenBlockedByPopup |
                                 ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
}

// The layout must hold two buttons, the confirming one first. Without a click the answer is left
// as it came in, which show_window relies on.
void body(const DialogLayout& layout, ModalAnswer& answer) {
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + layout.width);
  ImGui::PushFont(fonts::at(heading_size));
  ImGui::TextUnformatted(layout.title.c_str());
  ImGui::PopFont();
  ImGui::Dummy({layout.width, layout.title_space});
  for (const DialogLine& line : layout.lines) {
    ImGui::TextUnformatted(line.text.c_str());
    ImGui::Dummy({0, line.space_after});
  }
  ImGui::PopTextWrapPos();
  if (ImGui::Button(layout.buttons[0].c_str())) answer = ModalAnswer::Confirm;
  ImGui::SameLine();
  if (ImGui::Button(layout.buttons[1].c_str())) answer = ModalAnswer::Cancel;
}

template <class Body>
ModalAnswer show_window(const char* id, float width, Body&& show_body) {
  ModalAnswer answer = ModalAnswer::NoAnswer;
  // The padding is added on both sides so that the body keeps its full width: 300 with padding 8
  // asks for 316. When the modal isn't open, EndPopup must not be called either.
  if (!imgui::begin_modal(id, width + 2 * ImGui::GetStyle().WindowPadding.x)) return answer;
  show_body(answer);
  // Tested after the body, so a button's answer is never replaced by Cancel.
  if (answer == ModalAnswer::NoAnswer && close_test()) answer = ModalAnswer::Cancel;
  // Has to come before EndPopup, while this popup is still the current one.
  if (answer != ModalAnswer::NoAnswer) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
  return answer;
}

}  // namespace

NoticeClick notice_ui(const PhaseRecord& phase, BuildVersion running) {
  const auto control = notice_control(phase, running);
  if (!control) return NoticeClick::Nothing;
  bool clicked = false;
  if (control->button) {
    clicked = control_button(*control);
  } else {
    ImGui::PushStyleColor(ImGuiCol_Text, control->colour);
    ImGui::TextUnformatted(control->label.c_str());
    ImGui::PopStyleColor();
  }
  // Refers to the last item, which is the button or the plain text in either branch. The "%s"
  // keeps a percent sign in the hover text from being read as a format.
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", control->hover.c_str());
  return clicked ? control->click : NoticeClick::Nothing;
}

// Must match what notice_ui draws, or the right-aligned notice shifts. For a 40 wide label with
// padding 4 it gives 40 as text, 48 as a button and 49 when emphasised.
float notice_width(const PhaseRecord& phase, BuildVersion running) {
  const auto control = notice_control(phase, running);
  if (!control) return 0;
  const float text = ImGui::CalcTextSize(control->label.c_str()).x;
  if (!control->button) return text;
  return text + 2 * ImGui::GetStyle().FramePadding.x + (control->emphasised ? 1.0f : 0.0f);
}

void restart_dialog(BuildVersion offered, ModalAnswer& answer) { body(restart_dialog_layout(offered), answer); }

void auto_update_dialog(ModalAnswer& answer) { body(auto_update_dialog_layout(), answer); }

ModalAnswer restart_window(BuildVersion offered) {
  return show_window(restart_window_id, restart_dialog_layout(offered).width,
                     [&](ModalAnswer& answer) { restart_dialog(offered, answer); });
}

ModalAnswer auto_update_window() {
  return show_window(auto_update_window_id, auto_update_dialog_layout().width,
                     [](ModalAnswer& answer) { auto_update_dialog(answer); });
}

void take_down_restart_window() { imgui::take_down_modal(restart_window_id); }

void take_down_auto_update_window() { imgui::take_down_modal(auto_update_window_id); }

}  // namespace ovrid_gui::update

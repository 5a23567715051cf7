#include "modals/widgets.hpp"

#include "modals/item_probe.hpp"

namespace ovrid_gui::modals {

ImU32 toolkit_colour(paint::Colour colour) { return paint::straight_word(colour); }

void space(float points) {
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y + points);
}

void label(std::string_view text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

void label(std::string_view text, paint::Colour colour, float size) {
  FontScope font(size);
  ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(colour));
  label(text);
  ImGui::PopStyleColor();
}

void wrapped_label(std::string_view text, paint::Colour colour, float size) {
  ImGui::PushTextWrapPos(0.0f);
  label(text, colour, size);
  ImGui::PopTextWrapPos();
}

void strong_label(std::string_view text, paint::Colour colour, float size) {
  FontScope font(size);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(colour));
  label(text);
  ImGui::PopStyleColor();
  ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), {at.x + 1.0f, at.y},
                                      toolkit_colour(colour), text.data(), text.data() + text.size());
}

bool button(const char* label, bool enabled, ImVec2 size) {
  if (size.x < 0) size.x = -FLT_MIN;
  ImGui::BeginDisabled(!enabled);
  const bool clicked = ImGui::Button(label, size);
  ImGui::EndDisabled();
  probe_last_item(label, enabled);
  return clicked && enabled;
}

}  // namespace ovrid_gui::modals

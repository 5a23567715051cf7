/*
 * Wraps ImGui calls into the labels, gaps and buttons that window bodies use. Fonts are held by
 * FontScope and colours by push and pop pairs, so a widget leaves the toolkit's style as it found
 * it. Both button kinds go through `button`, which drops clicks while disabled.
 */
#include "modals/widgets.hpp"

#include <algorithm>
#include <string>

#include "modals/item_probe.hpp"

namespace ovrid_gui::modals {

ImU32 toolkit_colour(paint::Colour colour) { return paint::straight_word(colour); }

void space(float points) {
  // ImGui has already added its item spacing below the last widget, so that is taken back first:
  // with a spacing of 4, space(10) moves the cursor by 6.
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
  // The second copy goes straight to the draw list and takes no layout room.
  ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), {at.x + 1.0f, at.y},
                                      toolkit_colour(colour), text.data(), text.data() + text.size());
}

bool button(const char* label, bool enabled, ImVec2 size) {
  // ImGui stretches an item to the content's right edge for a tiny negative width; -1 itself would
  // stop one point short.
  if (size.x < 0) size.x = -FLT_MIN;
  ImGui::BeginDisabled(!enabled);
  const bool clicked = ImGui::Button(label, size);
  ImGui::EndDisabled();
  probe_last_item(label, enabled);
  return clicked && enabled;
}

bool row_button(const char* id, std::string_view text, float size, bool strong, bool enabled, float min_height) {
  FontScope font(size);
  const ImVec2 text_size = ImGui::CalcTextSize(text.data(), text.data() + text.size());
  const float height = std::max(min_height, text_size.y + ImGui::GetStyle().FramePadding.y * 2);
  const bool clicked = button(id, enabled, {-1, height});
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  // Text 40 wide in a button spanning 0 to 100 starts at x = 30.
  const ImVec2 at{(min.x + max.x - text_size.x) / 2, (min.y + max.y - text_size.y) / 2};
  const ImU32 colour = ImGui::GetColorU32(enabled ? ImGuiCol_Text : ImGuiCol_TextDisabled);
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->AddText(at, colour, text.data(), text.data() + text.size());
  if (strong) list->AddText({at.x + 1, at.y}, colour, text.data(), text.data() + text.size());
  return clicked;
}

void hover_text(std::string_view text) {
  if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
  probe_last_item(text);
  const std::string shown(text);
  // Passed as an argument, so a percent sign in the text is not taken as a format.
  ImGui::SetTooltip("%s", shown.c_str());
}

}  // namespace ovrid_gui::modals

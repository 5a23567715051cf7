/*
 * Measures text once and keeps its size and colour beside it. layout_labels repeats this for each
 * label and keeps the empty ones as gaps, so indices match the input.
 */
#include "imgui/text_layout.hpp"

#include <cfloat>

namespace ovrid_gui::imgui {

TextLayout layout_text(std::string text, const ImFont& font, std::uint32_t colour) {
  // Measured before the text is moved away below; the wrap width of 0 turns wrapping off.
  const ImVec2 size = font.CalcTextSizeA(font.FontSize, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
  return {std::move(text), size, colour};
}

std::vector<std::optional<TextLayout>> layout_labels(std::span<const std::optional<std::string>> labels,
                                                     const ImFont& font, std::uint32_t colour) {
  std::vector<std::optional<TextLayout>> layouts;
  layouts.reserve(labels.size());
  for (const std::optional<std::string>& label : labels) {
    if (label) {
      layouts.push_back(layout_text(*label, font, colour));
    } else {
      layouts.push_back(std::nullopt);
    }
  }
  return layouts;
}

}  // namespace ovrid_gui::imgui

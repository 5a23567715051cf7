#pragma once
// Texts measured with a font once, so painters and hit areas agree on their size.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <imgui.h>

namespace ovrid_gui::imgui {

struct TextLayout {
  std::string text;
  ImVec2 size{};
  std::uint32_t colour = 0;  // 0xAABBGGRR
};

[[nodiscard]] TextLayout layout_text(std::string text, const ImFont& font, std::uint32_t colour);

// One layout per label, none where the label has no text.
[[nodiscard]] std::vector<std::optional<TextLayout>> layout_labels(std::span<const std::optional<std::string>> labels,
                                                                   const ImFont& font, std::uint32_t colour);

}  // namespace ovrid_gui::imgui

#pragma once
// The pieces the window bodies are built of: gaps, labels in a size and colour, bold labels,
// buttons that can be disabled. Colours are the painters' (paint/colour.hpp).

#include <imgui.h>

#include <string_view>

#include "fonts/atlas.hpp"
#include "paint/colour.hpp"

namespace ovrid_gui::modals {

inline constexpr paint::Colour LIGHT_GREY = paint::argb(0xFFF0F0F0);  // message text
inline constexpr paint::Colour RED = paint::argb(0xFFF07060);         // errors and warnings
inline constexpr paint::Colour GOLD = paint::argb(0xFFF0D060);
inline constexpr paint::Colour GREY = paint::argb(0xFF909098);        // hints and counters

// The next widget starts `points` below the bottom of the previous one.
void space(float points);

void label(std::string_view text);
void label(std::string_view text, paint::Colour colour, float size = fonts::BODY_SIZE);
// Wrapped at the right edge of the window's content.
void wrapped_label(std::string_view text, paint::Colour colour, float size = fonts::BODY_SIZE);
// Bold: the text twice, one point apart.
void strong_label(std::string_view text, paint::Colour colour = LIGHT_GREY, float size = fonts::BODY_SIZE);

// A button that answers nothing while disabled; a width of -1 stretches it to the content's edge.
bool button(const char* label, bool enabled = true, ImVec2 size = {0, 0});

// A full-width button at least `min_height` tall whose text is drawn at `size`, bold when
// `strong`; `id` keeps it apart from rows with the same text.
bool row_button(const char* id, std::string_view text, float size, bool strong, bool enabled, float min_height);

// Shows `text` by the pointer while it rests on the last widget, a disabled one too.
void hover_text(std::string_view text);

// Draws in a text size for the life of the scope.
class FontScope {
 public:
  explicit FontScope(float size) { ImGui::PushFont(fonts::at(size)); }
  ~FontScope() { ImGui::PopFont(); }
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;
};

// The toolkit's colour word for a colour of ours.
[[nodiscard]] ImU32 toolkit_colour(paint::Colour colour);

}  // namespace ovrid_gui::modals

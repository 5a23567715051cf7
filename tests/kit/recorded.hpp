#pragma once
// Small look-ups into what a recording painter drew, for the panel tests.

#include <algorithm>
#include <optional>
#include <string_view>

#include "paint/recording_painter.hpp"

namespace ovrid_gui::test {

namespace shape = paint::shape;

inline std::optional<shape::Text> text_of(const paint::RecordingPainter& painter, std::string_view text) {
  for (const auto& drawn : painter.all<shape::Text>()) {
    if (drawn.text == text) return drawn;
  }
  return std::nullopt;
}

inline bool filled(const paint::RecordingPainter& painter, const paint::Rect& rect, paint::Colour colour) {
  const auto fills = painter.all<shape::FilledRect>();
  return std::ranges::find(fills, shape::FilledRect{rect, colour}) != fills.end();
}

}  // namespace ovrid_gui::test

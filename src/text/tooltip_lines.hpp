#pragma once
// Line builders of the item tooltip.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ovrid_gui::text {

// One line of a tooltip: its text and its colour (0xAABBGGRR, red in the low byte).
struct TooltipLine {
  std::string text;
  std::uint32_t colour = 0;
  friend bool operator==(const TooltipLine&, const TooltipLine&) = default;
};

inline constexpr std::uint32_t USABLE_BY_COLOUR = 0xff5050ff;
inline constexpr std::uint32_t PLAIN_LINE_COLOUR = 0xffffb48c;

// "<class>可以使用" for each class name.
[[nodiscard]] std::vector<TooltipLine> usable_by_lines(std::span<const std::string> class_names);
// Each text as a line of the plain colour.
[[nodiscard]] std::vector<TooltipLine> plain_lines(std::span<const std::string> texts);

}  // namespace ovrid_gui::text

/*
 * Builds tooltip lines by appending one suffix to each text and giving them all one colour. Both
 * public builders only choose suffix and colour for the shared helper; input order is kept, and no
 * texts give no lines.
 */
#include "text/tooltip_lines.hpp"

namespace ovrid_gui::text {
namespace {

std::vector<TooltipLine> coloured(std::span<const std::string> texts, std::string_view suffix,
                                  std::uint32_t colour) {
  std::vector<TooltipLine> lines;
  lines.reserve(texts.size());
  for (const std::string& text : texts) lines.push_back({text + std::string(suffix), colour});
  return lines;
}

}  // namespace

std::vector<TooltipLine> usable_by_lines(std::span<const std::string> class_names) {
  return coloured(class_names, "可以使用", USABLE_BY_COLOUR);
}

std::vector<TooltipLine> plain_lines(std::span<const std::string> texts) {
  return coloured(texts, "", PLAIN_LINE_COLOUR);
}

}  // namespace ovrid_gui::text

/*
 * Cuts a text into rows, one row per turn of the outer loop. Each row first grows character by
 * character while its measured width fits, then shrinks until the cut respects the punctuation
 * lists. The rows are views into the caller's text, which must outlive them, and joined together
 * they give that text back unchanged.
 */
#include "text/line_breaks.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "text/utf8.hpp"

namespace ovrid_gui::text {
namespace {

constexpr std::array<std::string_view, 21> CLOSING{"，", "。", "、", "；", "：", "？", "！", "）", "」", "』", "】",
                                                   "》", "”", "’", "…", ")", ",", ".", ";", ":", "!"};
constexpr std::array<std::string_view, 9> OPENING{"（", "「", "『", "【", "《", "“", "‘", "(", "["};

std::size_t length_at(std::string_view text, std::size_t at) {
  // At least one byte, so the loops advance even where no sequence length can be given.
  return std::max<std::size_t>(1, utf8_sequence_length(text.substr(at)));
}

bool starts_with_any(std::string_view text, std::span<const std::string_view> marks) {
  return std::ranges::any_of(marks, [&](std::string_view mark) { return text.starts_with(mark); });
}

// The start of the character that ends at `end`.
std::size_t previous_start(std::string_view text, std::size_t end) {
  // `end` must be above 0; the callers pass only positions past the row's first character or right
  // at its end.
  std::size_t start = end - 1;
  while (start > 0 && !is_char_boundary(text, start)) --start;
  return start;
}

// Whether the text may part at `at`: no closing mark after it, no opening mark before it.
bool may_part(std::string_view text, std::size_t at) {
  return !starts_with_any(text.substr(at), CLOSING) && !starts_with_any(text.substr(previous_start(text, at)), OPENING);
}

}  // namespace

std::vector<std::string_view> break_into_rows(std::string_view text, const TextWidth& width_of, float width) {
  std::vector<std::string_view> rows;
  while (!text.empty()) {
    const std::size_t first = std::min(length_at(text, 0), text.size());
    std::size_t end = first;
    while (end < text.size()) {
      const std::size_t next = std::min(end + length_at(text, end), text.size());
      // Measures the whole row so far instead of adding up single widths. The first character is
      // taken unmeasured, so a row is never empty.
      if (width_of(text.substr(0, next)) > width) break;
      end = next;
    }
    if (end < text.size()) {
      // Steps back to the nearest allowed cut. If "ab" fits but "，" does not, the cut moves from
      // after "b" to after "a", and "b，" starts the next row.
      std::size_t part = end;
      while (part > first && !may_part(text, part)) part = previous_start(text, part);
      // When no cut is allowed, even after the first character, `end` stays at the full fitting
      // length.
      if (part > first || may_part(text, first)) end = std::max(part, first);
    }
    rows.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return rows;
}

}  // namespace ovrid_gui::text

#include "fonts/repertoire.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "fonts/program_glyphs.hpp"

namespace ovrid_gui::fonts {
namespace {

// Inclusive ranges: every block the two-byte codes of the server's encoding (GBK as GB 18030
// decodes it) take characters from, but the private use area, which neither font draws.
constexpr std::array<std::pair<char32_t, char32_t>, 11> RANGES{{
    {0x0020, 0x007E},  // ASCII
    {0x00A0, 0x04FF},  // Latin-1, Latin extensions, pinyin tones, Greek, Cyrillic
    {0x1E00, 0x1EFF},  // more pinyin tones
    {0x2000, 0x26FF},  // punctuation, letterlike forms, numbers, arrows, maths, boxes, shapes
    {0x3000, 0x33FF},  // CJK symbols, kana, bopomofo, enclosed and compatibility forms
    {0x3400, 0x4DBF},  // ideographs of extension A
    {0x4E00, 0x9FFF},  // unified ideographs
    {0xF900, 0xFAFF},  // compatibility ideographs
    {0xFE10, 0xFE6F},  // vertical and small forms
    {0xFF00, 0xFFEF},  // full-width forms
    {0xFFFD, 0xFFFD},  // the replacement mark
}};
constexpr char32_t HIGHEST = 0xFFFF;

std::vector<char32_t> gathered() {
  std::vector<char32_t> points;
  for (const auto& [first, last] : RANGES) {
    for (char32_t c = first; c <= last; ++c) points.push_back(c);
  }
  for (const char32_t c : program_glyphs()) {
    if (c <= HIGHEST) points.push_back(c);
  }
  std::ranges::sort(points);
  const auto [end, last] = std::ranges::unique(points);
  points.erase(end, last);
  return points;
}

}  // namespace

const std::vector<char32_t>& repertoire() {
  static const std::vector<char32_t> points = gathered();
  return points;
}

}  // namespace ovrid_gui::fonts

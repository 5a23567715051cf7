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
    {0x2E80, 0x2FFF},  // radicals and ideographic description characters
    {0x3000, 0x33FF},  // CJK symbols, kana, bopomofo, enclosed and compatibility forms
    {0x4E00, 0x9FFF},  // unified ideographs
    {0xF900, 0xFAFF},  // compatibility ideographs
    {0xFE10, 0xFE6F},  // vertical and small forms
    {0xFF00, 0xFFEF},  // full-width forms
    {0xFFFD, 0xFFFD},  // the replacement mark
}};
// The ideographs of extension A that the two-byte codes take (the rest of the block needs four).
constexpr std::array<char32_t, 52> EXTENSION_A{
    0x3447, 0x3473, 0x359E, 0x360E, 0x361A, 0x3918, 0x396E, 0x39CF, 0x39D0, 0x39DF, 0x3A73, 0x3B4E, 0x3C6E,
    0x3CE0, 0x4056, 0x415F, 0x4337, 0x43AC, 0x43B1, 0x43DD, 0x44D6, 0x464C, 0x4661, 0x4723, 0x4729, 0x477C,
    0x478D, 0x4947, 0x497A, 0x497D, 0x4982, 0x4983, 0x4985, 0x4986, 0x499B, 0x499F, 0x49B6, 0x49B7, 0x4C77,
    0x4C9F, 0x4CA0, 0x4CA1, 0x4CA2, 0x4CA3, 0x4D13, 0x4D14, 0x4D15, 0x4D16, 0x4D17, 0x4D18, 0x4D19, 0x4DAE};
constexpr char32_t HIGHEST = 0xFFFF;

std::vector<char32_t> gathered() {
  std::vector<char32_t> points;
  for (const auto& [first, last] : RANGES) {
    for (char32_t c = first; c <= last; ++c) points.push_back(c);
  }
  points.insert(points.end(), EXTENSION_A.begin(), EXTENSION_A.end());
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

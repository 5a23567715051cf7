#pragma once
// The characters the interface can draw, whatever text they come in: ASCII, every block that GBK
// encodes characters from (Latin-1 to Cyrillic, punctuation and symbols, CJK symbols, kana and
// compatibility forms, the unified ideographs, compatibility ideographs, vertical, small and
// full-width forms), the replacement mark, and the program's own characters. Each becomes a glyph
// of every font size when the fonts have it; its texels are drawn when a frame first shows it.

#include <vector>

namespace ovrid_gui::fonts {

// Sorted, each once, all within the 16-bit range the GUI toolkit's fonts index.
[[nodiscard]] const std::vector<char32_t>& repertoire();

}  // namespace ovrid_gui::fonts

#pragma once
// The characters of a C++ source's string literals, for the font atlas: what the program itself
// writes on screen. Comments, character literals and digit separators are skipped; raw strings
// and \u escapes are read.

#include <set>
#include <string_view>

namespace ovrid_gui::fonts {

// Adds every code point above ASCII found in the string literals of `source` to `into`. Bytes
// that are not UTF-8 count as U+FFFD.
void scan_literals(std::string_view source, std::set<char32_t>& into);

// Adds every code point above ASCII of a data text the program shows from (item and monster
// names), wherever it stands in the text.
void scan_text(std::string_view text, std::set<char32_t>& into);

}  // namespace ovrid_gui::fonts

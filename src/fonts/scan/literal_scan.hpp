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

}  // namespace ovrid_gui::fonts

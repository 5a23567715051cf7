#pragma once
// The characters of the program's own texts: every character above ASCII in a string literal of
// the application's sources, gathered by the build, so a text added anywhere gets its glyphs.

#include <span>

namespace ovrid_gui::fonts {

// Sorted, each once.
[[nodiscard]] std::span<const char32_t> program_glyphs();

}  // namespace ovrid_gui::fonts

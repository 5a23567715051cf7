#pragma once
// Rows of a text laid out no wider than a width, as Chinese is set: any two characters may part,
// but closing punctuation never begins a row and opening punctuation never ends one.

#include <functional>
#include <string_view>
#include <vector>

namespace ovrid_gui::text {

// The width a piece of text takes in the font the rows are painted with.
using TextWidth = std::function<float(std::string_view)>;

// Rows cut from `text`, each as wide as fits; a row that cannot keep its punctuation in place
// still takes at least one character, so every text ends.
[[nodiscard]] std::vector<std::string_view> break_into_rows(std::string_view text, const TextWidth& width_of,
                                                            float width);

}  // namespace ovrid_gui::text

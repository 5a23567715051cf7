#pragma once
// The item files built into the executable, made by the build from the item table.

#include <span>
#include <string_view>

namespace ovrid_gui::embedded {

// The stored item data (scrambled with the build's item data key).
[[nodiscard]] std::span<const unsigned char> item_data();
// The item attribute text: names and inventory sizes, in the form the client library parses.
[[nodiscard]] std::span<const unsigned char> item_attrs_text();
// The item value text that the zen value of an item is worked out from.
[[nodiscard]] std::span<const unsigned char> item_values_text();
// The harmony option text: option names, values and costs per harmony level, and the smelt list.
[[nodiscard]] std::span<const unsigned char> harmony_text();

// The bytes of an embedded text, as text.
[[nodiscard]] inline std::string_view as_text(std::span<const unsigned char> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace ovrid_gui::embedded

/*
 * Builds an item's label in layers: item_label adds the level to item_name, which falls back to
 * item_code_text. Without tables, item (12,11) of level 3 reads "C-0B +3".
 */
#include "items/item_name.hpp"

#include <array>
#include <cstdio>

namespace ovrid_gui::items {

std::string item_code_text(ovrid_client::proto::msg::ItemCode code) {
  // Holds seven characters and the closing zero; snprintf cuts off anything longer and still ends
  // the text.
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "%X-%02X", static_cast<unsigned>(code.group),
                static_cast<unsigned>(code.index));
  return text.data();
}

std::string item_name(ovrid_client::proto::msg::ItemCode code, const ovrid_client::data::ItemAttrs* item_attrs) {
  if (item_attrs) {
    if (const auto name = item_attrs->name(code)) return std::string(*name);
  }
  return item_code_text(code);
}

std::string item_label(const ovrid_client::proto::msg::ItemRecord& item,
                       const ovrid_client::data::ItemAttrs* item_attrs) {
  std::string label = item_name(item.code(), item_attrs);
  if (item.level != 0) label += " +" + std::to_string(item.level);
  return label;
}

}  // namespace ovrid_gui::items

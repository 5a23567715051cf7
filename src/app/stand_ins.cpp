/*
 * Names an item from the attributes, or else by its numbers: group 7, index 3 becomes "物品 7,3".
 */
#include "app/stand_ins.hpp"

namespace ovrid_gui::app::stand_in {

std::string item_display_name(const ovrid_client::proto::msg::ItemRecord& item,
                              const ovrid_client::data::ItemAttrs& attrs) {
  if (const auto name = attrs.name(item.code())) return std::string(*name);
  return "物品 " + std::to_string(item.group) + "," + std::to_string(item.index);
}

}  // namespace ovrid_gui::app::stand_in

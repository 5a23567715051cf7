#pragma once
// What the frame update and the reply handlers need of parts that later work builds. Each stands
// in with the least behaviour, under the name its caller keeps.

#include <string>

#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::app::stand_in {

// An item's name as the panels will show it: for now its name in the item attributes, or its code.
[[nodiscard]] std::string item_display_name(const ovrid_client::proto::msg::ItemRecord& item,
                                            const ovrid_client::data::ItemAttrs& attrs);

}  // namespace ovrid_gui::app::stand_in

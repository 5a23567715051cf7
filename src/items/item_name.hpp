#pragma once
// An item's name as the player reads it everywhere: its name in the item tables or, for a code
// they do not know, the code's text form.

#include <string>

#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::items {

// The code as upper-case hexadecimal group, "-", and the index in two digits: F-03.
[[nodiscard]] std::string item_code_text(ovrid_client::proto::msg::ItemCode code);
// The code's name in the item tables; its text form when they have none or there are no tables.
[[nodiscard]] std::string item_name(ovrid_client::proto::msg::ItemCode code,
                                    const ovrid_client::data::ItemAttrs* item_attrs);
// The item's name, then " +" and its level when the level is not 0: "短剑 +3".
[[nodiscard]] std::string item_label(const ovrid_client::proto::msg::ItemRecord& item,
                                     const ovrid_client::data::ItemAttrs* item_attrs);

}  // namespace ovrid_gui::items

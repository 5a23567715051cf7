#pragma once
// The label of an item lying on the ground: money by its amount in gold, an item by its name and
// level, green when it has an excellent option.

#include <string>

#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/world/view_records.hpp"
#include "paint/colour.hpp"

namespace ovrid_gui::figures {

struct ItemLabel {
  std::string text;
  paint::Colour colour;
  friend bool operator==(const ItemLabel&, const ItemLabel&) = default;
};

// An item the tables do not know is labelled by its code.
[[nodiscard]] ItemLabel item_label(const ovrid_client::world::GroundItem& item,
                                   const ovrid_client::data::ItemAttrs* item_attrs);
// The same label for an item wherever it lies (the shop's sale question names it so).
[[nodiscard]] ItemLabel item_label(const ovrid_client::proto::msg::ItemRecord& record,
                                   const ovrid_client::data::ItemAttrs* item_attrs);

}  // namespace ovrid_gui::figures

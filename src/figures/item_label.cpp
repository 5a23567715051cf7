/*
 * Both overloads end in a text and a colour: money is settled at once, while an item record goes
 * through the second overload, which takes its text from the items library.
 */
#include "figures/item_label.hpp"

#include "items/item_name.hpp"

namespace ovrid_gui::figures {
namespace {

// Bits set on this item do not turn its label green; it stays white.
constexpr ovrid_client::proto::msg::ItemCode PLAIN_OPTIONS_ITEM{13, 37};

}  // namespace

ItemLabel item_label(const ovrid_client::world::GroundItem& item, const ovrid_client::data::ItemAttrs* item_attrs) {
  if (const auto* money = std::get_if<ovrid_client::proto::msg::Money>(&item.content)) {
    return {std::to_string(money->amount) + " 金币", paint::argb(0xFFF0C830)};
  }
  return item_label(std::get<ovrid_client::proto::msg::ItemRecord>(item.content), item_attrs);
}

ItemLabel item_label(const ovrid_client::proto::msg::ItemRecord& record,
                     const ovrid_client::data::ItemAttrs* item_attrs) {
  std::string text = items::item_label(record, item_attrs);
  const bool excellent = record.excellent_bits() != 0 && record.code() != PLAIN_OPTIONS_ITEM;
  return {std::move(text), paint::argb(excellent ? 0xFF70FF80 : 0xFFFFFFFF)};
}

}  // namespace ovrid_gui::figures

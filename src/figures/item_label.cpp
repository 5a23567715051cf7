#include "figures/item_label.hpp"

#include "panels/panel_painters.hpp"

namespace ovrid_gui::figures {
namespace {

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
  std::optional<std::string_view> name;
  if (item_attrs) name = item_attrs->name(record.code());
  std::string text = name ? std::string(*name) : panels::item_code_text(record.code());
  if (record.level > 0) text += " +" + std::to_string(record.level);
  const bool excellent = record.excellent_bits() != 0 && record.code() != PLAIN_OPTIONS_ITEM;
  return {std::move(text), paint::argb(excellent ? 0xFF70FF80 : 0xFFFFFFFF)};
}

}  // namespace ovrid_gui::figures

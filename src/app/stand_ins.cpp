#include "app/stand_ins.hpp"

#include <spdlog/spdlog.h>

namespace ovrid_gui::app::stand_in {

std::optional<std::string> castle_entry_refusal_text(const ovrid_client::client::CastleEntryRefusal& refusal) {
  (void)refusal;
  return std::nullopt;
}

std::optional<std::string> square_entry_refusal_text(const ovrid_client::client::SquareEntryRefusal& refusal) {
  (void)refusal;
  return std::nullopt;
}

std::string item_display_name(const ovrid_client::proto::msg::ItemRecord& item,
                              const ovrid_client::data::ItemAttrs& attrs) {
  if (const auto name = attrs.name(item.code())) return std::string(*name);
  return "物品 " + std::to_string(item.group) + "," + std::to_string(item.index);
}

}  // namespace ovrid_gui::app::stand_in

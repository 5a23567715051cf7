/*
 * Copies the option and level data out of an item; both slot fields stay 0.
 */
#include "hand/hands.hpp"

namespace ovrid_gui::hand {

JewelUse JewelUse::of(std::string item_name, const ovrid_client::proto::msg::ItemRecord& item) {
  return {std::move(item_name), item.level, static_cast<std::uint8_t>(item.raw[1] & 0x03), item.raw[3]};
}

}  // namespace ovrid_gui::hand

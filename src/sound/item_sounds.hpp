#pragma once
// The sounds of items: of a drop on the ground and of a pick-up, by the item's code. Money, gems
// and jewels each sound their own.

#include <string_view>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::sound {

[[nodiscard]] std::string_view drop_sound(ovrid_client::proto::msg::ItemCode code);
[[nodiscard]] std::string_view pick_up_sound(ovrid_client::proto::msg::ItemCode code);

}  // namespace ovrid_gui::sound

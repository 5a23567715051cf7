#pragma once
// The skill books and orbs: using one teaches the skill it names.

#include <optional>
#include <string_view>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::items {

// The skill the item teaches, or none for any other item. A summoning orb names its creature by
// the orb's level.
[[nodiscard]] std::optional<std::string_view> skill_taught_by(const ovrid_client::proto::msg::ItemRecord& item);

}  // namespace ovrid_gui::items

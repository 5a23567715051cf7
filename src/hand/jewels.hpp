#pragma once
// The jewels that are used by dropping them on a bag item, and why a jewel may not be used on an
// item.

#include <cstdint>
#include <optional>
#include <string_view>

#include "hand/containers.hpp"

namespace ovrid_gui::hand {

// A level-0 jewel of bless, soul, life or one of the three harmony jewels (14,42) to (14,44).
[[nodiscard]] bool is_usable_jewel(const ItemRecord& item);

// What stops the jewel from being used on the inventory item in `target_slot`; none when it may.
[[nodiscard]] std::optional<std::string_view> jewel_refusal(const ItemRecord& jewel, const ItemRecord& target,
                                                            std::uint8_t target_slot);

}  // namespace ovrid_gui::hand

#pragma once
// The gate's and statues' own sounds.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ovrid_gui::castle {

// Played in place of the monster's sound when the gate or a statue is hit.
[[nodiscard]] std::optional<std::string_view> hit_sound(std::uint16_t monster_class);
// Queued after the monster's sound when the gate or a statue marks its tile.
[[nodiscard]] std::optional<std::string_view> tile_mark_sound(std::uint16_t monster_class);

}  // namespace ovrid_gui::castle

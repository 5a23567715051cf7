#pragma once
// The name a map number is shown by, in the party panel, on the HUD bar and in the log.

#include <cstdint>
#include <string>

namespace ovrid_gui::panels {

// "地图 " and the number for a map without a name.
[[nodiscard]] std::string map_name(std::uint8_t map);

}  // namespace ovrid_gui::panels

#pragma once
// The ground layers of the maps that carry one come from those maps' terrain descriptions, so the
// footsteps and the tavern's music agree with the ground the world view paints. The build wraps
// each layer in a map file and scrambles it; tests rebuild the layers to compare.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

#include "footsteps/grids.hpp"

namespace ovrid_gui::footsteps::layout {

// The ground layer that the map's terrain description paints; a fault text when the folder of
// descriptions cannot be read or gives the map no ground layer.
[[nodiscard]] std::expected<GroundGrid, std::string> authored_ground(const std::filesystem::path& descriptions,
                                                                     std::uint8_t map);

// The whole file before scrambling: head, the ground layer, then two layers the client does not read.
[[nodiscard]] std::vector<std::uint8_t> plain_map_file(int file_number, const GroundGrid& ground);

}  // namespace ovrid_gui::footsteps::layout

#pragma once
// Paints one line of a description into its layer.

#include <cstdint>
#include <vector>

#include "description.hpp"
#include "tiles.hpp"

namespace terrain_gen {

// Which tiles the shape covers; `attributes` answers the shapes that look at the map (near,
// where), `on` limits the tiles a noise shares its cover among. Natural shapes draw their noise
// from the map's seed and their own.
using Mask = std::vector<std::uint8_t>;  // TILES entries, 1 inside
[[nodiscard]] Mask shape_mask(const Shape& shape, std::uint32_t map_seed, const Tiles& attributes,
                              const std::vector<std::uint8_t>& on);

// Writes the paint's value into `layer` over its shape, where the attribute is one of `on`.
void apply_paint(const Paint& paint, std::uint32_t map_seed, const Tiles& attributes, Tiles& layer);

}  // namespace terrain_gen

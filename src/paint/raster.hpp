#pragma once
// Turns a recording's filled rectangles and images into pixels the way the GPU does: a pixel takes
// a shape's colour when its centre lies inside the shape, images are sampled at the nearest
// texel, later shapes cover earlier ones. Tests compare pictures painted different ways with it.
// Only opaque colours are meaningful: nothing is blended.

#include <functional>

#include "paint/recording_painter.hpp"
#include "paint/texture_service.hpp"

namespace ovrid_gui::paint {

// The texture's image by its id, or none for a texture the test does not know.
using TextureLookup = std::function<const RgbaImage*(TextureId)>;

// `width` × `height` physical pixels from the screen's origin, cleared to `background`.
[[nodiscard]] RgbaImage rasterise(const RecordingPainter& recording, int width, int height, Colour background,
                                  const TextureLookup& textures = {});

}  // namespace ovrid_gui::paint

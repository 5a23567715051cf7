/*
 * Replays a recording into an image in painting order. Each filled rectangle or image is cut by
 * its recorded clip, turned into ranges of pixel centres, and written over what is there. Other
 * kinds of shape are skipped, and corner rounding and image tints are ignored.
 */
#include "paint/raster.hpp"

#include <algorithm>
#include <cmath>

namespace ovrid_gui::paint {

namespace {

// The pixels whose centres lie in [from, to) on one axis, as a half-open index range.
struct Span {
  int first = 0, end = 0;
};
Span centres_in(float from, float to, float ppp, int limit) {
  // Pixel i has its centre at i + 0.5, hence the shift: an edge at 1.2 with ppp 2 lies at 2.4, and
  // ceil(1.9) starts at pixel 2. Clamping comes before the cast because casting an infinite or
  // huge float to int is undefined.
  const auto first = static_cast<int>(std::clamp(std::ceil(from * ppp - 0.5f), 0.0f, static_cast<float>(limit)));
  const auto end = static_cast<int>(std::clamp(std::ceil(to * ppp - 0.5f), 0.0f, static_cast<float>(limit)));
  // A clip that misses the shape has its right below its left; this makes the range empty.
  return {first, std::max(first, end)};
}

}  // namespace

RgbaImage rasterise(const RecordingPainter& recording, int width, int height, Colour background,
                    const TextureLookup& textures) {
  RgbaImage out;
  out.resize(width, height);
  std::fill(out.texels.begin(), out.texels.end(), background);
  const float ppp = recording.pixels_per_point();
  for (const Recorded& r : recording.recorded()) {
    Rect area;
    const RgbaImage* texture = nullptr;
    Colour colour;
    Rect uv;
    if (const auto* rect = std::get_if<shape::FilledRect>(&r.shape)) {
      area = rect->rect;
      colour = rect->colour;
    } else if (const auto* image = std::get_if<shape::Image>(&r.shape)) {
      // Calling an empty std::function would throw, so images are skipped when no lookup is given.
      if (!textures) continue;
      texture = textures(image->texture);
      if (texture == nullptr) continue;
      area = image->rect;
      uv = image->uv;
    } else {
      continue;
    }
    const Rect clipped = area.intersect(r.clip);
    const Span xs = centres_in(clipped.left, clipped.right, ppp, width);
    const Span ys = centres_in(clipped.top, clipped.bottom, ppp, height);
    for (int py = ys.first; py < ys.end; ++py) {
      for (int px = xs.first; px < xs.end; ++px) {
        if (texture != nullptr) {
          // Measured from the unclipped area, so a clip crops the picture and does not squeeze it.
          // For pixel 1 at ppp 1 in an area 4 wide from 0, with uv 0..1, u is 1.5 / 4 = 0.375,
          // which is column 3 of 8.
          const float u = uv.left + ((static_cast<float>(px) + 0.5f) / ppp - area.left) / area.width() * uv.width();
          const float v = uv.top + ((static_cast<float>(py) + 0.5f) / ppp - area.top) / area.height() * uv.height();
          // The clamp keeps u = 1, or a uv outside 0..1, on an edge texel.
          const int column = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(texture->width))), 0,
                                        texture->width - 1);
          const int row = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(texture->height))), 0,
                                     texture->height - 1);
          colour = texture->at(column, row);
        }
        out.at(px, py) = colour;
      }
    }
  }
  return out;
}

}  // namespace ovrid_gui::paint

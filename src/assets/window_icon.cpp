/*
 * Turns an image file held in memory into RGBA pixels owned by a vector.
 */
#include "assets/window_icon.hpp"

#include <stb/stb_image.h>

#include <limits>

#include "assets/embedded.hpp"

namespace ovrid_gui::assets {

std::optional<Picture> decode_picture(std::span<const unsigned char> file) {
  // The decoder takes the length as an int, so a larger size must be refused before the cast.
  if (file.empty() || file.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels =
      stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, STBI_rgb_alpha);
  if (pixels == nullptr) return std::nullopt;
  Picture picture{width, height, {}};
  // Four bytes a pixel whatever `channels` says, because STBI_rgb_alpha was requested.
  picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  stbi_image_free(pixels);
  return picture;
}

std::optional<Picture> window_icon() { return decode_picture(window_icon_png()); }

}  // namespace ovrid_gui::assets

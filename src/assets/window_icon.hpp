#pragma once
// The decoded window icon.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ovrid_gui::assets {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

// RGBA pixels of a PNG (or other stb_image) file; none when it does not decode.
[[nodiscard]] std::optional<Picture> decode_picture(std::span<const unsigned char> file);

// The embedded window icon; none when it does not decode, and the window then opens without one.
[[nodiscard]] std::optional<Picture> window_icon();

}  // namespace ovrid_gui::assets

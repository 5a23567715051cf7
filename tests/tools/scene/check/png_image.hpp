#pragma once
// A rendered scene's PNG as the checks read it: three bytes a pixel, rows top to bottom.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace ovrid_gui::scene::check {

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << c.r << "," << c.g << "," << c.b; }

// The colour of the word 0xAARRGGBB, its alpha left out.
inline Rgb rgb_of(std::uint32_t argb) {
  return {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF), static_cast<int>(argb & 0xFF)};
}

class PngImage {
 public:
  explicit PngImage(const std::string& path) {
    int channels = 0;
    pixels_.reset(stbi_load(path.c_str(), &width_, &height_, &channels, 3));
  }

  [[nodiscard]] bool loaded() const { return pixels_ != nullptr; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

  [[nodiscard]] Rgb pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
      ADD_FAILURE() << "pixel " << x << "," << y << " is outside the image";
      return {-1, -1, -1};
    }
    const unsigned char* p = pixels_.get() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 3;
    return {p[0], p[1], p[2]};
  }

 private:
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels_{nullptr, &stbi_image_free};
  int width_ = 0, height_ = 0;
};

}  // namespace ovrid_gui::scene::check

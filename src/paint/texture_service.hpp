#pragma once
// Textures of the GUI toolkit, behind an interface so that the code that builds their images stays
// free of the graphics library: it fills an RgbaImage and asks the service for a texture. The
// service's owner destroys released textures once the frame that last drew them has been rendered.

#include <cstdint>
#include <expected>
#include <memory>
#include <string_view>
#include <vector>

#include "paint/colour.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::paint {

static_assert(sizeof(Colour) == 4, "an image is uploaded as its bytes: red, green, blue, alpha");

// Texels row by row, top row first, as premultiplied colours.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<Colour> texels;

  // Sized for width × height; the texels keep whatever they held.
  void resize(int w, int h);
  [[nodiscard]] Colour& at(int column, int row) {
    return texels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
  }
  [[nodiscard]] Colour at(int column, int row) const {
    return texels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
  }
};

// Sampling for magnification and minification alike; every texture clamps to its edge and has no
// mipmaps.
enum class TextureFilter : std::uint8_t { Nearest, Linear };

enum class TextureError : std::uint8_t { EmptyImage, TooLarge, UploadFailed };
[[nodiscard]] std::string_view error_text(TextureError error);

class ReleasedTextures;

// One texture; it is released when the handle goes. Move-only.
class Texture {
 public:
  Texture(std::shared_ptr<ReleasedTextures> released, TextureId id, int width, int height);
  ~Texture();
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  [[nodiscard]] TextureId id() const { return id_; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

 private:
  void release();

  std::shared_ptr<ReleasedTextures> released_;
  TextureId id_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// Handles that outlive their service release nothing: the textures still alive then are freed
// with the graphics context.
class TextureService {
 public:
  virtual ~TextureService();
  TextureService(const TextureService&) = delete;
  TextureService& operator=(const TextureService&) = delete;

  // The largest width and height a texture may have.
  [[nodiscard]] virtual int max_side() const = 0;

  // A texture holding a copy of the image. The name tells textures apart in diagnostics.
  [[nodiscard]] std::expected<Texture, TextureError> create(std::string_view name, const RgbaImage& image,
                                                            TextureFilter filter);

  // Destroys every texture released since the last call. The owner calls it after rendering a
  // frame, so a texture replaced while painting is not destroyed before its last frame is drawn.
  void destroy_released();

 protected:
  TextureService();

  [[nodiscard]] virtual std::expected<TextureId, TextureError> upload(std::string_view name, const RgbaImage& image,
                                                                      TextureFilter filter) = 0;
  virtual void destroy(TextureId id) = 0;

 private:
  std::shared_ptr<ReleasedTextures> released_;
};

}  // namespace ovrid_gui::paint

/*
 * Checks images before a concrete service uploads them, and puts off the destruction of their
 * textures. A handle that goes away only queues its id in a list shared by the service and its
 * handles; destroy_released() later passes the queued ids to destroy(). The service closes the
 * list when it dies, so later releases do nothing.
 */
#include "paint/texture_service.hpp"

#include <utility>

namespace ovrid_gui::paint {

// The textures released and not yet destroyed, shared by the service and its handles.
class ReleasedTextures {
 public:
  void add(TextureId id) {
    if (!closed_) ids_.push_back(id);
  }
  // Leaves the list empty, so each queued id reaches destroy() once.
  [[nodiscard]] std::vector<TextureId> take() { return std::exchange(ids_, {}); }
  void close() {
    closed_ = true;
    ids_.clear();
  }

 private:
  std::vector<TextureId> ids_;
  bool closed_ = false;
};

void RgbaImage::resize(int w, int h) {
  width = w;
  height = h;
  texels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
}

std::string_view error_text(TextureError error) {
  switch (error) {
    case TextureError::EmptyImage: return "the image is empty or its texels do not fill it";
    case TextureError::TooLarge: return "the image is larger than the largest texture the display supports";
    case TextureError::UploadFailed: return "the graphics library refused the texture";
  }
  return "unknown texture error";
}

Texture::Texture(std::shared_ptr<ReleasedTextures> released, TextureId id, int width, int height)
    : released_(std::move(released)), id_(id), width_(width), height_(height) {}

Texture::~Texture() { release(); }

// The move empties the other handle's pointer, so its release() queues nothing even though its id
// stays.
Texture::Texture(Texture&& other) noexcept
    : released_(std::move(other.released_)), id_(other.id_), width_(other.width_), height_(other.height_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    // The old texture must be queued before its id is overwritten, or nothing would destroy it.
    release();
    released_ = std::move(other.released_);
    id_ = other.id_;
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

void Texture::release() {
  if (released_) released_->add(id_);
  released_.reset();
}

TextureService::TextureService() : released_(std::make_shared<ReleasedTextures>()) {}

// The derived part is already gone and destroy() with it, so a subclass destroys what is still
// queued in its own destructor.
TextureService::~TextureService() { released_->close(); }

std::expected<Texture, TextureError> TextureService::create(std::string_view name, const RgbaImage& image,
                                                            TextureFilter filter) {
  // The signs are tested first, as a negative side would become a huge size_t in the product.
  if (image.width <= 0 || image.height <= 0 ||
      image.texels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    return std::unexpected(TextureError::EmptyImage);
  }
  if (image.width > max_side() || image.height > max_side()) return std::unexpected(TextureError::TooLarge);
  auto id = upload(name, image, filter);
  if (!id) return std::unexpected(id.error());
  return Texture(released_, *id, image.width, image.height);
}

void TextureService::destroy_released() {
  for (const TextureId id : released_->take()) destroy(id);
}

}  // namespace ovrid_gui::paint

#pragma once
// Textures in the window's OpenGL context: RGBA images uploaded as they are, sampled without
// mipmaps and clamped to their edges. Made, used and destroyed on the thread of the context.

#include <cstdint>
#include <unordered_set>

#include "paint/texture_service.hpp"

namespace ovrid_gui::shell {

class GlTextureService final : public paint::TextureService {
 public:
  // Reads the context's largest texture side; the context must be current.
  GlTextureService();
  ~GlTextureService() override;

  [[nodiscard]] int max_side() const override { return max_side_; }
  // Counts the textures made and destroyed: a frame drawn with the same names may show other
  // texels when it changed.
  [[nodiscard]] std::uint64_t generation() const { return generation_; }
  // A texture of this service whose every texel is opaque: drawn without blending, it shows the same.
  [[nodiscard]] bool opaque(paint::TextureId id) const { return opaque_.contains(id); }

 private:
  [[nodiscard]] std::expected<paint::TextureId, paint::TextureError> upload(std::string_view name,
                                                                            const paint::RgbaImage& image,
                                                                            paint::TextureFilter filter) override;
  void destroy(paint::TextureId id) override;

  int max_side_ = 0;
  std::uint64_t generation_ = 0;
  std::unordered_set<paint::TextureId> opaque_;
};

}  // namespace ovrid_gui::shell

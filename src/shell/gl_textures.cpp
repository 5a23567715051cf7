/*
 * Uploads RGBA images as OpenGL textures, passes their names around as pointer-sized ids, and
 * remembers which are wholly opaque so that the renderer can skip blending. upload() and destroy()
 * both step generation_, which tells a reader that a known id may now show other texels. destroy()
 * also takes the id out of opaque_, because OpenGL may give the same name to a later, translucent
 * texture.
 */
#include "shell/gl_textures.hpp"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>

namespace ovrid_gui::shell {

namespace {

GLuint name_of(paint::TextureId id) { return static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(id)); }

// The toolkit's renderer binds its own textures for every draw; the one bound before is kept
// anyway, so an upload in the middle of a frame changes nothing else.
class KeepBoundTexture {
 public:
  KeepBoundTexture() { glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound_); }
  ~KeepBoundTexture() { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound_)); }
  KeepBoundTexture(const KeepBoundTexture&) = delete;
  KeepBoundTexture& operator=(const KeepBoundTexture&) = delete;

 private:
  GLint bound_ = 0;
};

}  // namespace

GlTextureService::GlTextureService() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  max_side_ = side;
}

// Done here because destroy() is virtual: in the base class's destructor this override could no
// longer be reached.
GlTextureService::~GlTextureService() { destroy_released(); }

std::expected<paint::TextureId, paint::TextureError> GlTextureService::upload(std::string_view,
                                                                              const paint::RgbaImage& image,
                                                                              paint::TextureFilter filter) {
  ++generation_;
  // Errors stay recorded until read, so older ones are cleared first; otherwise the check after
  // glTexImage2D would blame this upload for them.
  while (glGetError() != GL_NO_ERROR) {
  }
  const KeepBoundTexture keep;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  if (texture == 0) return std::unexpected(paint::TextureError::UploadFailed);
  const GLint sampling = filter == paint::TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.texels.data());
  if (glGetError() != GL_NO_ERROR) {
    // Deleting the bound texture leaves 0 bound; keep then restores the earlier one on return.
    glDeleteTextures(1, &texture);
    return std::unexpected(paint::TextureError::UploadFailed);
  }
  const auto id = reinterpret_cast<paint::TextureId>(static_cast<std::uintptr_t>(texture));
  // A single texel with alpha 254 is enough to keep the texture blended.
  if (std::ranges::all_of(image.texels, [](paint::Colour c) { return c.a == 255; })) opaque_.insert(id);
  return id;
}

void GlTextureService::destroy(paint::TextureId id) {
  ++generation_;
  opaque_.erase(id);
  const GLuint texture = name_of(id);
  glDeleteTextures(1, &texture);
}

}  // namespace ovrid_gui::shell

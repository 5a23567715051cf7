#pragma once
// Draws the GUI toolkit's frames with OpenGL 3: one shader program for ordinary textures and one
// for the font atlas (one coverage byte a texel, a quarter of the memory of colour texels), one
// vertex array with buffers that grow and are refilled each frame but never made anew, and the
// atlas's glyph texels drawn on demand (fonts/glyph_cache.hpp). An opaque texture drawn opaque
// (the ground) is drawn without blending: the same pixels, without reading those under it. Made,
// used and destroyed on the thread of the current context.

#include <expected>
#include <memory>

#include "fonts/glyph_cache.hpp"
#include "shell/gl_calls.hpp"
#include "shell/gl_textures.hpp"

struct ImDrawData;

namespace ovrid_gui::shell {

enum class RendererError { CallsMissing, ShaderFailed };

class GlRenderer {
 public:
  // Needs the GUI context current: it tells the toolkit what the renderer can do.
  [[nodiscard]] static std::expected<std::unique_ptr<GlRenderer>, RendererError> create();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // After the fonts were (re)built: the atlas's texels go to a texture of their own and the
  // atlas gives its copy back.
  void upload_fonts();
  // The service whose opaque textures may be drawn without blending; none by default.
  void know_textures(const GlTextureService* textures) { textures_ = textures; }
  // Before a frame is laid out.
  void begin_frame();
  // Once it is laid out: the glyphs it shows for the first time get their texels.
  [[nodiscard]] fonts::Resolved prepare(ImDrawData& frame);
  // Into the bound framebuffer, whose size the frame's display size and scale give.
  void draw(const ImDrawData& frame);

 private:
  GlRenderer() = default;
  [[nodiscard]] bool build_programs();
  [[nodiscard]] bool draws_opaque(const ImDrawList& list, const ImDrawCmd& cmd) const;
  void put_texels(const fonts::TexelPatch& patch) const;

  GlCalls gl_;
  struct Program {
    GLuint handle = 0;
    GLint projection = -1;
    GLint texture = -1;
  };
  Program colour_;  // RGBA textures
  Program alpha_;   // the font atlas
  GLuint vertex_array_ = 0, vertices_ = 0, indices_ = 0;
  GLsizeiptr vertex_capacity_ = 0, index_capacity_ = 0;
  GLuint font_texture_ = 0;
  const GlTextureService* textures_ = nullptr;
  fonts::PatchSink sink_;
};

}  // namespace ovrid_gui::shell

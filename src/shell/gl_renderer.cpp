/*
 * Turns the toolkit's laid-out draw lists into OpenGL draws through one vertex array and two
 * shader programs. create() loads the calls, builds the programs and records the vertex layout;
 * upload_fonts() then makes the atlas texture, on which put_texels() and the choice of program in
 * draw() depend. A frame goes through begin_frame(), prepare() and draw() in that order. The first
 * two pass sink_ to the glyph code, and each patch that comes back through it is written into the
 * atlas texture by put_texels().
 */
#include "shell/gl_renderer.hpp"

#include <imgui.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "fonts/atlas.hpp"

namespace ovrid_gui::shell {
namespace {

// Attribute slots common to both programs: build_programs() ties the shader inputs to them, so the
// layout that create() records once fits whichever program is in use.
constexpr GLuint POSITION = 0, UV = 1, COLOUR = 2;

// GLSL 1.30 cannot fix an input's location in the source, so the input names here must match the
// strings given to bind_attrib_location().
constexpr const char* VERTEX_SHADER =
    "#version 130\n"
    "uniform mat4 ProjMtx;\n"
    "in vec2 Position;\n"
    "in vec2 UV;\n"
    "in vec4 Color;\n"
    "out vec2 Frag_UV;\n"
    "out vec4 Frag_Color;\n"
    "void main() {\n"
    "  Frag_UV = UV;\n"
    "  Frag_Color = Color;\n"
    "  gl_Position = ProjMtx * vec4(Position.xy, 0, 1);\n"
    "}\n";
constexpr const char* COLOUR_SHADER =
    "#version 130\n"
    "uniform sampler2D Texture;\n"
    "in vec2 Frag_UV;\n"
    "in vec4 Frag_Color;\n"
    "out vec4 Out_Color;\n"
    "void main() { Out_Color = Frag_Color * texture(Texture, Frag_UV.st); }\n";
// The atlas holds coverage in its one channel; its colour is white.
constexpr const char* ALPHA_SHADER =
    "#version 130\n"
    "uniform sampler2D Texture;\n"
    "in vec2 Frag_UV;\n"
    "in vec4 Frag_Color;\n"
    "out vec4 Out_Color;\n"
    "void main() { Out_Color = Frag_Color * vec4(1.0, 1.0, 1.0, texture(Texture, Frag_UV.st).r); }\n";

// The id is never dereferenced: its pointer value is the OpenGL name itself, the reverse of the
// cast in upload_fonts().
GLuint texture_name(ImTextureID id) { return static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(id)); }

}  // namespace

std::expected<std::unique_ptr<GlRenderer>, RendererError> GlRenderer::create() {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  if (!renderer->gl_.load()) return std::unexpected(RendererError::CallsMissing);
  if (!renderer->build_programs()) return std::unexpected(RendererError::ShaderFailed);
  GlCalls& gl = renderer->gl_;
  gl.gen_vertex_arrays(1, &renderer->vertex_array_);
  gl.gen_buffers(1, &renderer->vertices_);
  gl.gen_buffers(1, &renderer->indices_);
  gl.bind_vertex_array(renderer->vertex_array_);
  gl.bind_buffer(GL_ARRAY_BUFFER, renderer->vertices_);
  // The vertex array remembers this binding, so draw() gets the index buffer back by binding the
  // array alone. It does not remember GL_ARRAY_BUFFER, which draw() therefore binds again before
  // filling it.
  gl.bind_buffer(GL_ELEMENT_ARRAY_BUFFER, renderer->indices_);
  for (const GLuint attribute : {POSITION, UV, COLOUR}) gl.enable_vertex_attrib_array(attribute);
  constexpr auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
  gl.vertex_attrib_pointer(POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
  gl.vertex_attrib_pointer(UV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
  // Normalised: the shader sees each colour byte as 0 to 1, so 255 arrives as 1.0 and 51 as 0.2.
  gl.vertex_attrib_pointer(COLOUR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                           reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
  gl.bind_vertex_array(0);

  ImGuiIO& io = ImGui::GetIO();
  io.BackendRendererName = "kestro_opengl3";
  // Without this flag ImGui leaves VtxOffset at 0 in its commands, which is why the plain
  // glDrawElements path in draw() can ignore it.
  if (gl.draw_elements_base_vertex != nullptr) io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  // The sink keeps a raw pointer. The renderer stays at its heap address when the unique_ptr moves
  // to the caller, and sink_ is destroyed along with it.
  GlRenderer* self = renderer.get();
  renderer->sink_ = [self](const fonts::TexelPatch& patch) { self->put_texels(patch); };
  return renderer;
}

GlRenderer::~GlRenderer() {
  if (font_texture_ != 0) {
    glDeleteTextures(1, &font_texture_);
    // The atlas must not go on naming a deleted texture. This needs the GUI context, so the
    // renderer has to be destroyed before it.
    ImGui::GetIO().Fonts->SetTexID(nullptr);
  }
  if (gl_.delete_buffers != nullptr) {
    // OpenGL ignores the name 0 in these deletions, so a renderer given up after its shaders
    // failed, before its buffers were made, can pass through here.
    gl_.delete_buffers(1, &vertices_);
    gl_.delete_buffers(1, &indices_);
    gl_.delete_vertex_arrays(1, &vertex_array_);
    gl_.delete_program(colour_.handle);
    gl_.delete_program(alpha_.handle);
  }
}

bool GlRenderer::build_programs() {
  const auto compile = [this](GLenum kind, const char* source) -> GLuint {
    const GLuint shader = gl_.create_shader(kind);
    gl_.shader_source(shader, 1, &source, nullptr);
    gl_.compile_shader(shader);
    GLint compiled = GL_FALSE;
    gl_.get_shader_iv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
      gl_.delete_shader(shader);
      return 0;
    }
    return shader;
  };
  const auto link = [&](const char* fragment_source, Program& program) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragment_source);
    if (vertex == 0 || fragment == 0) return false;
    program.handle = gl_.create_program();
    gl_.attach_shader(program.handle, vertex);
    gl_.attach_shader(program.handle, fragment);
    // Locations take effect at the next link, so they are bound before link_program().
    gl_.bind_attrib_location(program.handle, POSITION, "Position");
    gl_.bind_attrib_location(program.handle, UV, "UV");
    gl_.bind_attrib_location(program.handle, COLOUR, "Color");
    gl_.link_program(program.handle);
    // An attached shader is only marked for deletion here; it goes when its program is deleted.
    gl_.delete_shader(vertex);
    gl_.delete_shader(fragment);
    GLint linked = GL_FALSE;
    gl_.get_program_iv(program.handle, GL_LINK_STATUS, &linked);
    program.projection = gl_.get_uniform_location(program.handle, "ProjMtx");
    program.texture = gl_.get_uniform_location(program.handle, "Texture");
    return linked == GL_TRUE;
  };
  return link(COLOUR_SHADER, colour_) && link(ALPHA_SHADER, alpha_);
}

void GlRenderer::upload_fonts() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // ClearTexData() below leaves this pointer null, so a second call without a new build keeps the
  // present texture as it is.
  if (atlas.TexPixelsAlpha8 == nullptr) return;
  if (font_texture_ == 0) glGenTextures(1, &font_texture_);
  glBindTexture(GL_TEXTURE_2D, font_texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Rows are one byte a texel without padding. Under the default alignment of 4, a width of 510
  // would be read as rows of 512 bytes and the picture would slant.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.TexWidth, atlas.TexHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.TexPixelsAlpha8);
  // Font commands carry this id from now on, and draw() knows them by comparing it with
  // font_texture_.
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(font_texture_)));
  atlas.ClearTexData();
}

void GlRenderer::put_texels(const fonts::TexelPatch& patch) const {
  if (font_texture_ == 0 || patch.width <= 0 || patch.height <= 0) return;
  glBindTexture(GL_TEXTURE_2D, font_texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RED, GL_UNSIGNED_BYTE,
                  patch.alpha.data());
}

void GlRenderer::begin_frame() { fonts::begin_glyph_frame(sink_); }

// Has to come before draw() for the same frame, whose text samples the texels patched in here.
fonts::Resolved GlRenderer::prepare(ImDrawData& frame) { return fonts::resolve_glyphs(frame, sink_); }

// Every vertex of the command fully opaque, over an opaque texture.
bool GlRenderer::draws_opaque(const ImDrawList& list, const ImDrawCmd& cmd) const {
  // With source alpha 1 the blend gives source × 1 + destination × 0, so leaving it out changes no
  // colour. Without a texture service everything is blended.
  if (textures_ == nullptr || !textures_->opaque(cmd.GetTexID())) return false;
  for (unsigned i = 0; i < cmd.ElemCount; ++i) {
    // Goes through the indices to look at this command's vertices alone: with VtxOffset 70000, an
    // index of 3 means vertex 70003.
    const ImDrawVert& v = list.VtxBuffer[static_cast<int>(cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)])];
    if ((v.col & IM_COL32_A_MASK) != IM_COL32_A_MASK) return false;
  }
  return true;
}

void GlRenderer::draw(const ImDrawData& frame) {
  const int width = static_cast<int>(frame.DisplaySize.x * frame.FramebufferScale.x);
  const int height = static_cast<int>(frame.DisplaySize.y * frame.FramebufferScale.y);
  if (width <= 0 || height <= 0) return;

  glEnable(GL_BLEND);
  gl_.blend_equation(GL_FUNC_ADD);
  // Colour is mixed by source alpha, while alpha itself accumulates: 0.5 drawn over 0.5 gives 0.5
  // + 0.5 × 0.5 = 0.75.
  gl_.blend_func_separate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  gl_.active_texture(GL_TEXTURE0);

  const float left = frame.DisplayPos.x, right = frame.DisplayPos.x + frame.DisplaySize.x;
  const float top = frame.DisplayPos.y, bottom = frame.DisplayPos.y + frame.DisplaySize.y;
  // Column by column, as OpenGL reads it, with y turned over. For an 800 by 600 display at the
  // origin, x 0 and 800 become -1 and 1, and y 0 and 600 become 1 and -1.
  const std::array<float, 16> projection{2.0f / (right - left),       0, 0, 0, 0, 2.0f / (top - bottom), 0, 0, 0, 0, -1, 0,
                                         (right + left) / (left - right), (top + bottom) / (bottom - top), 0, 1};
  // Uniforms belong to a program, so both are set up here and the loop below need only switch
  // between them.
  for (const Program* program : {&colour_, &alpha_}) {
    gl_.use_program(program->handle);
    gl_.uniform_1i(program->texture, 0);
    gl_.uniform_matrix_4fv(program->projection, 1, GL_FALSE, projection.data());
  }
  gl_.bind_vertex_array(vertex_array_);
  gl_.bind_buffer(GL_ARRAY_BUFFER, vertices_);

  const ImVec2 clip_offset = frame.DisplayPos, clip_scale = frame.FramebufferScale;
  const Program* bound = nullptr;
  // Matches the glEnable(GL_BLEND) above; from here on it must follow the real state, as the
  // switch is made only on a difference.
  bool blending = true;
  for (int n = 0; n < frame.CmdListsCount; ++n) {
    const ImDrawList& list = *frame.CmdLists[n];
    const auto vertex_bytes = static_cast<GLsizeiptr>(list.VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert));
    const auto index_bytes = static_cast<GLsizeiptr>(list.IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx));
    // Grown, never shrunk: refilling a buffer of the same size needs no fresh memory.
    if (vertex_capacity_ < vertex_bytes) {
      // Half as much again: a list of 40,000 bytes reserves 60,000. The old contents are lost,
      // which is harmless because the list is written right after.
      vertex_capacity_ = vertex_bytes + vertex_bytes / 2;
      gl_.buffer_data(GL_ARRAY_BUFFER, vertex_capacity_, nullptr, GL_STREAM_DRAW);
    }
    if (index_capacity_ < index_bytes) {
      index_capacity_ = index_bytes + index_bytes / 2;
      gl_.buffer_data(GL_ELEMENT_ARRAY_BUFFER, index_capacity_, nullptr, GL_STREAM_DRAW);
    }
    // Each list overwrites the one before from offset 0. OpenGL keeps commands in order, so draws
    // already issued still use the earlier contents.
    gl_.buffer_sub_data(GL_ARRAY_BUFFER, 0, vertex_bytes, list.VtxBuffer.Data);
    gl_.buffer_sub_data(GL_ELEMENT_ARRAY_BUFFER, 0, index_bytes, list.IdxBuffer.Data);

    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback != nullptr) {
        // ImDrawCallback_ResetRenderState is a marker value, not a function, and must not be
        // called. Other callbacks must restore the state they change, since bound and blending are
        // not refreshed after them.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
        continue;
      }
      const float x0 = (cmd.ClipRect.x - clip_offset.x) * clip_scale.x;
      const float y0 = (cmd.ClipRect.y - clip_offset.y) * clip_scale.y;
      const float x1 = (cmd.ClipRect.z - clip_offset.x) * clip_scale.x;
      const float y1 = (cmd.ClipRect.w - clip_offset.y) * clip_scale.y;
      // An empty clip shows nothing, and glScissor rejects negative sizes.
      if (x1 <= x0 || y1 <= y0) continue;
      // The scissor's origin is the bottom left: in a framebuffer 900 high, a clip from y 100 to
      // 300 starts at 600 and is 200 high.
      glScissor(static_cast<int>(x0), static_cast<int>(static_cast<float>(height) - y1), static_cast<int>(x1 - x0),
                static_cast<int>(y1 - y0));
      const GLuint texture = texture_name(cmd.GetTexID());
      // Before the fonts are uploaded font_texture_ is 0, and the second test keeps a command
      // without a texture from being taken for text.
      const Program* program = texture == font_texture_ && font_texture_ != 0 ? &alpha_ : &colour_;
      if (program != bound) {
        gl_.use_program(program->handle);
        bound = program;
      }
      if (const bool blend = !draws_opaque(list, cmd); blend != blending) {
        blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        blending = blend;
      }
      glBindTexture(GL_TEXTURE_2D, texture);
      constexpr GLenum index_type = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
      // With an index buffer bound this argument is a byte offset, not an address: IdxOffset 6
      // with two-byte indices gives 12.
      const auto* offset = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(cmd.IdxOffset) * sizeof(ImDrawIdx));
      if (gl_.draw_elements_base_vertex != nullptr) {
        gl_.draw_elements_base_vertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), index_type, offset,
                                      static_cast<GLint>(cmd.VtxOffset));
      } else {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), index_type, offset);
      }
    }
  }
  gl_.bind_vertex_array(0);
  glDisable(GL_SCISSOR_TEST);
  // The last command may have left blending off.
  glEnable(GL_BLEND);
}

}  // namespace ovrid_gui::shell

/*
 * Turns a scene into pixels and writes them as a PNG. render opens a hidden SDL window with an
 * OpenGL context, binds an offscreen framebuffer and runs twelve GUI frames into it. In each one,
 * frame lets the paintings fill an ImGui draw list, and the GL renderer then draws that list. The
 * last frame is read back, turned upright and stripped of its alpha. The Renderer object owns the
 * whole setup, so whichever way render returns, its destructor takes everything down.
 */
#include "render.hpp"

#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <cmath>

#include "app/fonts.hpp"
#include "paint/draw_list_painter.hpp"
#include "shell/gl_renderer.hpp"
#include "shell/gl_textures.hpp"

namespace ovrid_gui::scene {
namespace {

// Framebuffer objects are OpenGL 3.0; they are looked up at run time like the renderer's own calls.
struct FramebufferCalls {
  // The pointers stay null until load fills them, and the destructor tests the two it needs before
  // calling them.
  void (*gen_framebuffers)(GLsizei, GLuint*) = nullptr;
  void (*bind_framebuffer)(GLenum, GLuint) = nullptr;
  void (*delete_framebuffers)(GLsizei, const GLuint*) = nullptr;
  void (*gen_renderbuffers)(GLsizei, GLuint*) = nullptr;
  void (*bind_renderbuffer)(GLenum, GLuint) = nullptr;
  void (*renderbuffer_storage)(GLenum, GLenum, GLsizei, GLsizei) = nullptr;
  void (*delete_renderbuffers)(GLsizei, const GLuint*) = nullptr;
  void (*framebuffer_renderbuffer)(GLenum, GLenum, GLenum, GLuint) = nullptr;
  GLenum (*check_framebuffer_status)(GLenum) = nullptr;

  // Needs a current context, because SDL looks the names up for that context. It stops at the
  // first name not found and returns false, which leaves the later pointers null.
  bool load() {
    const auto get = [](auto& call, const char* name) {
      // The target type comes from the pointer passed in, so each cast matches its own member's
      // signature.
      call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(SDL_GL_GetProcAddress(name));
      return call != nullptr;
    };
    return get(gen_framebuffers, "glGenFramebuffers") && get(bind_framebuffer, "glBindFramebuffer") &&
           get(delete_framebuffers, "glDeleteFramebuffers") && get(gen_renderbuffers, "glGenRenderbuffers") &&
           get(bind_renderbuffer, "glBindRenderbuffer") && get(renderbuffer_storage, "glRenderbufferStorage") &&
           get(delete_renderbuffers, "glDeleteRenderbuffers") &&
           get(framebuffer_renderbuffer, "glFramebufferRenderbuffer") &&
           get(check_framebuffer_status, "glCheckFramebufferStatus");
  }
};

constexpr GLenum FRAMEBUFFER = 0x8D40;
constexpr GLenum RENDERBUFFER = 0x8D41;
constexpr GLenum COLOR_ATTACHMENT0 = 0x8CE0;
constexpr GLenum FRAMEBUFFER_COMPLETE = 0x8CD5;

// SDL, the hidden window, the context and the GUI, for the length of one render.
class Renderer {
 public:
  // Also takes down a setup that stopped half way, so each step tests whether its resource was
  // made. The order matters: GL objects go while the context still exists, then the contexts, the
  // window and SDL itself.
  ~Renderer() {
    textures_.reset();
    renderer_.reset();
    if (calls_.delete_framebuffers != nullptr && framebuffer_ != 0) calls_.delete_framebuffers(1, &framebuffer_);
    if (calls_.delete_renderbuffers != nullptr && colour_ != 0) calls_.delete_renderbuffers(1, &colour_);
    if (gui_ != nullptr) ImGui::DestroyContext(gui_);
    if (gl_ != nullptr) SDL_GL_DeleteContext(gl_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (sdl_started_) SDL_Quit();
  }

  // Each step relies on the one before it. On failure it returns at once and leaves what was
  // already made to the destructor. The width and height are physical pixels, not points.
  std::expected<void, RenderError> open(int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::unexpected(RenderError::VideoUnavailable);
    sdl_started_ = true;
    // The version has to be requested before the window and context are created, or it has no
    // effect on them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The 64 by 64 size does not limit the picture, because drawing goes to the framebuffer made
    // below.
    window_ = SDL_CreateWindow("scene", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 64,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) return std::unexpected(RenderError::VideoUnavailable);
    gl_ = SDL_GL_CreateContext(window_);
    if (gl_ == nullptr || SDL_GL_MakeCurrent(window_, gl_) != 0) return std::unexpected(RenderError::ContextFailed);
    if (!calls_.load()) return std::unexpected(RenderError::FramebufferFailed);
    calls_.gen_renderbuffers(1, &colour_);
    calls_.bind_renderbuffer(RENDERBUFFER, colour_);
    // The storage holds colour only, with no depth or stencil.
    calls_.renderbuffer_storage(RENDERBUFFER, GL_RGBA8, width, height);
    calls_.gen_framebuffers(1, &framebuffer_);
    // The framebuffer stays bound from here on, so the drawing, the clearing and the final read in
    // render all use it.
    calls_.bind_framebuffer(FRAMEBUFFER, framebuffer_);
    calls_.framebuffer_renderbuffer(FRAMEBUFFER, COLOR_ATTACHMENT0, RENDERBUFFER, colour_);
    if (calls_.check_framebuffer_status(FRAMEBUFFER) != FRAMEBUFFER_COMPLETE) {
      return std::unexpected(RenderError::FramebufferFailed);
    }
    gui_ = ImGui::CreateContext();
    // With no file names ImGui neither loads nor saves window settings, so an earlier run cannot
    // change the picture and no files are left behind.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
    app::install_fonts();
    app::install_gui_options();
    auto renderer = shell::GlRenderer::create();
    if (!renderer) return std::unexpected(RenderError::RendererFailed);
    renderer_ = std::move(*renderer);
    // Has to follow install_fonts, since it uploads what was set up there.
    renderer_->upload_fonts();
    textures_ = std::make_unique<shell::GlTextureService>();
    renderer_->know_textures(textures_.get());
    return {};
  }

  // Valid only after open has succeeded; before that the pointer is null.
  [[nodiscard]] shell::GlTextureService& textures() { return *textures_; }
  [[nodiscard]] shell::GlRenderer& renderer() { return *renderer_; }

 private:
  bool sdl_started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  ImGuiContext* gui_ = nullptr;
  FramebufferCalls calls_;
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  std::unique_ptr<shell::GlRenderer> renderer_;
  std::unique_ptr<shell::GlTextureService> textures_;
};

// Builds the draw data for one GUI frame but puts nothing on the framebuffer; render does that
// afterwards. The scene's paintings all go into one borderless window that covers the whole
// screen.
void frame(const Scene& scene, paint::TextureService& textures, shell::GlRenderer& renderer) {
  const SceneSettings& s = scene.settings;
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {s.width, s.height};
  // Layout stays in points and this factor leads to pixels: 800 points at 1.5 are 1200 pixels.
  io.DisplayFramebufferScale = {s.pixels_per_point, s.pixels_per_point};
  // A fixed step instead of the real clock makes runs repeatable. Twelve frames add up to 0.2 s of
  // GUI time.
  io.DeltaTime = 1.0f / 60.0f;
  renderer.begin_frame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(io.DisplaySize);
  // Without padding and border, the window's content starts at the screen's corner.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::Begin("scene", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoInputs);
  {
    paint::DrawListPainter painter(*ImGui::GetWindowDrawList(), paint::Rect{0, 0, s.width, s.height},
                                   s.pixels_per_point);
    // The time is the scene's own setting and is the same in all twelve frames; only ImGui's clock
    // moves on. The paintings run in layer order and share this one object.
    SceneFrame now{{0, 0, s.width, s.height}, s.time, *scene.world, &textures};
    for (const Painting& painting : scene.paintings) painting(painter, now);
  }
  ImGui::End();
  // Matches the two pushes above; ImGui requires the style stack to be balanced.
  ImGui::PopStyleVar(2);
  ImGui::Render();
}

}  // namespace

std::string_view error_text(RenderError error) {
  switch (error) {
    case RenderError::VideoUnavailable: return "no display to render on (run under xvfb-run)";
    case RenderError::ContextFailed: return "no OpenGL 3 context could be made";
    case RenderError::FramebufferFailed: return "no offscreen framebuffer could be made";
    case RenderError::RendererFailed: return "the GUI's OpenGL renderer could not start";
  }
  // Reached only by a value outside the enum, as the switch covers all four names.
  return "unknown render error";
}

std::expected<Image, RenderError> render(const Scene& scene) {
  const SceneSettings& s = scene.settings;
  // Rounded to the nearest pixel, halves away from zero: 333 points at 1.5 are 499.5 and become
  // 500.
  const int width = static_cast<int>(std::lround(s.width * s.pixels_per_point));
  const int height = static_cast<int>(std::lround(s.height * s.pixels_per_point));
  Renderer renderer;
  if (auto opened = renderer.open(width, height); !opened) return std::unexpected(opened.error());

  // The last frame is the one kept: windows settle their layout in the first, and a modal's
  // backdrop has faded in fully by a fifth of a second.
  for (int i = 0; i < 12; ++i) {
    frame(scene, renderer.textures(), renderer.renderer());
    // A new context's viewport has the size of its window, here 64 by 64, so it must be set to the
    // picture's size.
    glViewport(0, 0, width, height);
    const paint::Colour bg = s.background;
    // The background's own alpha is not used; the clear is opaque.
    glClearColor(static_cast<float>(bg.r) / 255.0f, static_cast<float>(bg.g) / 255.0f,
                 static_cast<float>(bg.b) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // ImGui keeps this data valid from Render until the next NewFrame, so it has to be drawn
    // within this pass.
    ImDrawData& data = *ImGui::GetDrawData();
    (void)renderer.renderer().prepare(data);
    renderer.renderer().draw(data);
    // Comes after the draw, because the draw list may still refer to textures released while it
    // was being painted.
    renderer.textures().destroy_released();
  }
  glFinish();

  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // Rows are read without padding, which the index arithmetic below counts on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  Image image{width, height, {}};
  image.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < height; ++y) {
    // OpenGL delivers the bottom row first and Image wants the top one first. With a height of
    // 900, row 0 is taken from row 899.
    const std::uint8_t* from = &rgba[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4];
    std::uint8_t* to = &image.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3];
    for (int x = 0; x < width; ++x) {
      to[3 * x] = from[4 * x];
      to[3 * x + 1] = from[4 * x + 1];
      to[3 * x + 2] = from[4 * x + 2];
    }
  }
  return image;
}

bool write_png(const std::filesystem::path& path, const Image& image) {
  // The stride is width * 3 because the rows are packed. stb returns 0 on failure, which becomes
  // false here.
  return stbi_write_png(path.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3) != 0;
}

}  // namespace ovrid_gui::scene

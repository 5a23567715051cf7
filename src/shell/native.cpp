#include "shell/native.hpp"

#include <SDL_opengl.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cfloat>

#include "imgui/ime.hpp"
#include "shell/gl_renderer.hpp"
#include "shell/gl_textures.hpp"
#include "shell/heap.hpp"
#include "shell/key_taps.hpp"
#include "shell/presented_frame.hpp"

namespace ovrid_gui::shell {

int Context::presses(SDL_Keycode key) const {
  return static_cast<int>(std::count(window_.presses.begin(), window_.presses.end(), key));
}

bool shows_on_screen(std::string_view driver, std::string_view requested_driver) {
  if (driver != "offscreen" && driver != "dummy") return true;
  return driver == requested_driver;
}

std::string_view error_text(ShellError error) {
  switch (error) {
    case ShellError::VideoUnavailable:
      return "no display to open the window on";
    case ShellError::WindowFailed:
      return "the window could not be created";
    case ShellError::GlContextFailed:
      return "no OpenGL 3 context could be created";
    case ShellError::GuiBackendFailed:
      return "the GUI backends could not start";
    case ShellError::RendererFailed:
      return "the OpenGL renderer could not start (OpenGL 3 with GLSL 1.30 is needed)";
  }
  return "unknown shell error";
}

// A display refresh at 60 Hz: the least wait before a frame after one that showed nothing new.
constexpr Clock::duration UNCHANGED_FRAME_WAIT = std::chrono::microseconds(16'667);

// Owns SDL, the window, the GL context and the GUI context for the lifetime of one run.
class Shell {
 public:
  ~Shell() {
    textures_.reset();
    renderer_.reset();
    if (gui_started_) ImGui_ImplSDL2_Shutdown();
    if (context_.gui() != nullptr) ImGui::DestroyContext(context_.gui());
    if (gl_ != nullptr) SDL_GL_DeleteContext(gl_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (sdl_started_) SDL_Quit();
  }

  std::expected<void, ShellError> open(std::string_view app_name, const WindowOptions& options) {
    keep_freed_memory_for_frames();
    const std::string name(app_name);
    SDL_SetHint(SDL_HINT_APP_NAME, name.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.app_id.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.app_id.c_str(), 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return std::unexpected(ShellError::VideoUnavailable);
    sdl_started_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || !shows_on_screen(driver, requested != nullptr ? requested : "")) {
      return std::unexpected(ShellError::VideoUnavailable);
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.inner_size.width, options.inner_size.height, flags);
    if (window_ == nullptr) return std::unexpected(ShellError::WindowFailed);
    SDL_SetWindowMinimumSize(window_, options.min_inner_size.width, options.min_inner_size.height);
    icon_ = std::move(options.icon);

    gl_ = SDL_GL_CreateContext(window_);
    if (gl_ == nullptr) return std::unexpected(ShellError::GlContextFailed);
    SDL_GL_MakeCurrent(window_, gl_);
    SDL_GL_SetSwapInterval(1);
    textures_ = std::make_unique<GlTextureService>();
    context_.set_textures(textures_.get());

    IMGUI_CHECKVERSION();
    context_.set_gui(ImGui::CreateContext());
    ImGui::GetIO().IniFilename = nullptr;  // window layout is the program's, never a file in the working folder
    ImGui::GetIO().LogFilename = nullptr;
    if (!ImGui_ImplSDL2_InitForOpenGL(window_, gl_)) return std::unexpected(ShellError::GuiBackendFailed);
    gui_started_ = true;
    auto renderer = GlRenderer::create();
    if (!renderer) return std::unexpected(ShellError::RendererFailed);
    renderer_ = std::move(*renderer);
    renderer_->know_textures(textures_.get());
    imgui::enable_ime(&ime_zoom_);
    close_after_frames_ = options.close_after_frames;
    read_window_state();
    return {};
  }

  void run(const AppCreator& create_app) {
    auto app = create_app(context_);
    RepaintSchedule schedule;
    schedule.request_now(Clock::now());
    for (long frame_number = 0; !closing_; ++frame_number) {
      RawInput input{events_for_this_frame(schedule.due())};
      schedule.clear();
      app->filter_input(context_, input);
      const bool had_input = feed(input);
      if (close_asked_) {
        close_asked_ = false;
        if (app->close_now()) closing_ = true;
      }
      if (closing_) break;

      Frame frame(Clock::now());
      read_window_state();
      renew_fonts(*app);
      begin_frame(pointer_of_frame(input.events));
      app->update(context_, frame);
      const bool drawn = end_frame();
      apply(frame.commands());
      if (icon_) {
        if (const auto icon = icon_()) set_icon(*icon);
        icon_ = nullptr;
      }

      schedule = frame.repaints();
      // A frame that showed nothing new does not make the next one come sooner than a display
      // refresh, even without a frame limit.
      if (!drawn && schedule.due() && *schedule.due() < frame.now() + UNCHANGED_FRAME_WAIT) {
        schedule.clear();
        schedule.request_after(frame.now(), UNCHANGED_FRAME_WAIT);
      }
      // ImGui settles hover and layout one frame after the input that changed them, and sizes
      // auto-fitted by text over the frames after new fonts. Glyphs a frame could not show yet
      // show in the next, a display refresh later (so a screen of more new glyphs than the
      // atlas holds cannot keep the loop spinning).
      if (had_input) schedule.request_now(frame.now());
      if (glyphs_pending_) schedule.request_after(frame.now(), UNCHANGED_FRAME_WAIT);
      if (settle_frames_ > 0) {
        --settle_frames_;
        schedule.request_now(frame.now());
      }
      if (close_after_frames_) {
        if (frame_number + 1 >= *close_after_frames_) closing_ = true;
        schedule.request_now(frame.now());
      }
    }
    app.reset();  // before the GL context goes: the application may hold textures
  }

 private:
  void set_icon(const assets::Picture& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }

  // The events held back from the last frame come first; while there are any, nothing waits.
  std::vector<SDL_Event> events_for_this_frame(std::optional<Clock::time_point> due) {
    std::vector<SDL_Event> events = std::move(held_events_);
    held_events_.clear();
    const std::vector<SDL_Event> fresh = wait_for_events(events.empty() ? due : std::optional{Clock::now()});
    events.insert(events.end(), fresh.begin(), fresh.end());
    const std::size_t taken = events_for_one_frame(events);
    held_events_.assign(events.begin() + static_cast<std::ptrdiff_t>(taken), events.end());
    events.resize(taken);
    return events;
  }

  std::vector<SDL_Event> wait_for_events(std::optional<Clock::time_point> due) {
    std::vector<SDL_Event> events;
    SDL_Event event;
    const EventWait wait = event_wait(due, Clock::now());
    bool got = false;
    switch (wait.kind) {
      case EventWait::Kind::Poll:
        got = SDL_PollEvent(&event) != 0;
        break;
      case EventWait::Kind::Timeout:
        got = SDL_WaitEventTimeout(&event, wait.timeout_ms) != 0;
        break;
      case EventWait::Kind::Forever:
        got = SDL_WaitEvent(&event) != 0;
        break;
    }
    if (got) events.push_back(event);
    // A failing endless wait (a timed one returns nothing when it runs out) must not spin.
    if (!got && wait.kind == EventWait::Kind::Forever) SDL_Delay(10);
    while (SDL_PollEvent(&event) != 0) events.push_back(event);
    return events;
  }

  // Hands the events to the GUI toolkit; true when any of them was input.
  bool feed(const RawInput& input) {
    presses_.clear();
    for (const SDL_Event& event : input.events) {
      ImGui_ImplSDL2_ProcessEvent(&event);
      if (event.type == SDL_QUIT) close_asked_ = true;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) close_asked_ = true;
      if (event.type == SDL_KEYDOWN && event.key.repeat == 0) presses_.push_back(event.key.keysym.sym);
      if (event.type == SDL_WINDOWEVENT && event.window.event != SDL_WINDOWEVENT_MOVED) presented_.forget();
    }
    return !input.events.empty();
  }

  void read_window_state() {
    WindowState state;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SDL_GL_GetDrawableSize(window_, &state.physical.width, &state.physical.height);
    if (width > 0 && state.physical.width > 0) {
      state.native_ppp = static_cast<float>(state.physical.width) / static_cast<float>(width);
    }
    const Uint32 flags = SDL_GetWindowFlags(window_);
    state.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    state.focused = (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
    state.presses = presses_;
    context_.set_window_state(std::move(state));
  }

  // Text is rasterised for the physical pixels each interface point covers.
  void renew_fonts(Application& app) {
    const float zoom = context_.zoom_factor() > 0.0f ? context_.zoom_factor() : 1.0f;
    const float pixels_per_point = zoom * context_.native_pixels_per_point().value_or(1.0f);
    if (pixels_per_point == fonts_pixels_per_point_) return;
    fonts_pixels_per_point_ = pixels_per_point;
    if (!app.rebuild_fonts(pixels_per_point)) return;
    renderer_->upload_fonts();
    // The old atlas and the build's scratch memory are free now.
    give_back_free_memory();
    settle_frames_ = 2;
  }

  // The backend works in window coordinates; the zoom turns them into interface points.
  void begin_frame(std::optional<SDL_Point> pointer) {
    renderer_->begin_frame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    if (pointer && io.MousePos.x != -FLT_MAX) io.MousePos = {static_cast<float>(pointer->x), static_cast<float>(pointer->y)};
    const float zoom = context_.zoom_factor() > 0.0f ? context_.zoom_factor() : 1.0f;
    ime_zoom_ = zoom;
    io.DisplaySize.x /= zoom;
    io.DisplaySize.y /= zoom;
    io.DisplayFramebufferScale.x *= zoom;
    io.DisplayFramebufferScale.y *= zoom;
    if (io.MousePos.x != -FLT_MAX && io.MousePos.y != -FLT_MAX) {
      io.MousePos.x /= zoom;
      io.MousePos.y /= zoom;
    }
    ImGui::NewFrame();
  }

  // True when the frame was drawn: one that shows what is on screen already is not.
  bool end_frame() {
    ImGui::Render();
    ImDrawData& data = *ImGui::GetDrawData();
    glyphs_pending_ = renderer_->prepare(data).incomplete;
    const Size size = context_.physical_size();
    const bool drawn = presented_.replace(data, size.width, size.height, textures_->generation());
    if (drawn) {
      glViewport(0, 0, size.width, size.height);
      glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      renderer_->draw(data);
    }
    textures_->destroy_released();
    if (drawn) SDL_GL_SwapWindow(window_);
    return drawn;
  }

  void apply(const std::vector<ViewportCommand>& commands) {
    for (ViewportCommand command : commands) {
      switch (command) {
        case ViewportCommand::EnterFullscreen:
          SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
          break;
        case ViewportCommand::LeaveFullscreen:
          SDL_SetWindowFullscreen(window_, 0);
          break;
        case ViewportCommand::Close:
          closing_ = true;
          break;
      }
    }
  }

  bool sdl_started_ = false;
  bool gui_started_ = false;
  bool closing_ = false;
  bool close_asked_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<GlTextureService> textures_;
  PresentedFrame presented_;
  bool glyphs_pending_ = false;
  Context context_;
  std::vector<SDL_Keycode> presses_;
  std::vector<SDL_Event> held_events_;  // the next frame's, held back from the last one
  float ime_zoom_ = 1.0f;
  float fonts_pixels_per_point_ = 0.0f;  // none built yet
  int settle_frames_ = 0;
  std::optional<int> close_after_frames_;
  std::function<std::optional<assets::Picture>()> icon_;
};

std::expected<void, ShellError> run_native(std::string_view app_name, WindowOptions options,
                                           const AppCreator& create_app) {
  Shell shell;
  if (auto opened = shell.open(app_name, options); !opened) return opened;
  shell.run(create_app);
  return {};
}

}  // namespace ovrid_gui::shell

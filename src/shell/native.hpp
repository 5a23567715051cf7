#pragma once
// The native shell: one SDL2 window with an OpenGL 3 context, Dear ImGui on top, and the event
// loop that calls the application once per frame until the window closes.

#include <SDL.h>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/window_icon.hpp"
#include "paint/texture_service.hpp"
#include "shell/pacing.hpp"

struct ImGuiContext;

namespace ovrid_gui::shell {

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct WindowOptions {
  std::string title;
  std::string app_id;                  // the window class the desktop groups the window by
  Size min_inner_size{800, 600};
  Size inner_size{800, 600};           // also the windowed size when starting full screen
  bool fullscreen = false;
  // The window icon, asked for once the first frame shows: decoding it need not delay that frame.
  std::function<std::optional<assets::Picture>()> icon;
  std::optional<int> close_after_frames;  // test runs: paint continuously, then close
};

// The window as the shell last read it, and the key presses (not repeats) of this frame.
struct WindowState {
  Size physical{};                       // the drawable, in physical pixels
  std::optional<float> native_ppp;       // physical pixels per window coordinate; none before a size
  bool fullscreen = false;
  bool focused = true;
  std::vector<SDL_Keycode> presses;
};

// What the shell knows of the window and of this frame's input; the application's rules read it.
class Context {
 public:
  explicit Context(ImGuiContext* gui = nullptr) : gui_(gui) {}

  [[nodiscard]] ImGuiContext* gui() const { return gui_; }
  // The window's textures; none before the window has its graphics context.
  [[nodiscard]] paint::TextureService* textures() const { return textures_; }
  // Window coordinates per interface point; the application sets it, the next frame uses it.
  [[nodiscard]] float zoom_factor() const { return zoom_; }
  void set_zoom_factor(float zoom) { zoom_ = zoom; }
  [[nodiscard]] std::optional<float> native_pixels_per_point() const { return window_.native_ppp; }
  [[nodiscard]] Size physical_size() const { return window_.physical; }
  [[nodiscard]] bool is_fullscreen() const { return window_.fullscreen; }
  [[nodiscard]] bool focused() const { return window_.focused; }
  [[nodiscard]] int presses(SDL_Keycode key) const;

  void set_gui(ImGuiContext* gui) { gui_ = gui; }
  void set_textures(paint::TextureService* textures) { textures_ = textures; }
  void set_window_state(WindowState window) { window_ = std::move(window); }

 private:
  ImGuiContext* gui_ = nullptr;
  paint::TextureService* textures_ = nullptr;
  float zoom_ = 1.0f;
  WindowState window_;
};

enum class ViewportCommand { EnterFullscreen, LeaveFullscreen, Close };

// The application's requests of this frame.
class Frame {
 public:
  explicit Frame(Clock::time_point now) : now_(now) {}

  void request_repaint() { schedule_.request_now(now_); }
  void request_repaint_after(Clock::duration delay) { schedule_.request_after(now_, delay); }
  void send(ViewportCommand command) { commands_.push_back(command); }
  [[nodiscard]] Clock::time_point now() const { return now_; }
  [[nodiscard]] const RepaintSchedule& repaints() const { return schedule_; }
  [[nodiscard]] const std::vector<ViewportCommand>& commands() const { return commands_; }

 private:
  Clock::time_point now_;
  RepaintSchedule schedule_;
  std::vector<ViewportCommand> commands_;
};

// The frame's raw input before the GUI toolkit sees it.
struct RawInput {
  std::vector<SDL_Event> events;
};

class Application {
 public:
  virtual ~Application() = default;
  virtual void update(Context& context, Frame& frame) = 0;
  virtual void filter_input(Context& context, RawInput& input) {
    (void)context;
    (void)input;
  }
  // The window's close button or the desktop asks the window to close: true closes it at once;
  // false keeps it open, painting, until the application sends ViewportCommand::Close.
  [[nodiscard]] virtual bool close_now() { return true; }
  // Before the first frame and whenever the physical pixels per interface point change: true when
  // the application rebuilt the font atlas for them, which the shell then hands to the GPU.
  [[nodiscard]] virtual bool rebuild_fonts(float pixels_per_point) {
    (void)pixels_per_point;
    return false;
  }
};

// Called once, on the UI thread, with the GUI context made current and the window open.
using AppCreator = std::function<std::unique_ptr<Application>(Context& context)>;

// SDL falls back to a video driver without any screen when there is no display; the window
// would then run unseen. Such a driver is taken only when asked for by name (SDL_VIDEODRIVER).
[[nodiscard]] bool shows_on_screen(std::string_view driver, std::string_view requested_driver);

enum class ShellError { VideoUnavailable, WindowFailed, GlContextFailed, GuiBackendFailed, RendererFailed };
[[nodiscard]] std::string_view error_text(ShellError error);

// Opens the window and runs the event loop until the window closes.
[[nodiscard]] std::expected<void, ShellError> run_native(std::string_view app_name, WindowOptions options,
                                                         const AppCreator& create_app);

}  // namespace ovrid_gui::shell

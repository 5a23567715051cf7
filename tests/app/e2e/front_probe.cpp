// Test helper for the front screen end-to-end test: waits for the program's window, types an
// account, Tab, a password and Enter, and then, by MODE:
//   refused  waits for the red line under the button, saves OUT.png, and checks that the line is
//            still there in a later frame (a refused login keeps saying why): a Tab moves the
//            focus back into the form, which the next frame shows;
//   status   waits for the connection status line to say that it retries, and saves OUT.png.
// Then it asks the window to close.
//
//   front_probe TITLE ACCOUNT PASSWORD MODE OUT.png

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "kit/wait_until.hpp"
#include "kit/x11/text_fields.hpp"
#include "kit/x11/x11_input.hpp"
#include "kit/x11/x11_window.hpp"

namespace {

// Pixels of the red message (224, 96, 80) in the lower half of the window; thin strokes blend
// with the dark panel, so a pixel counts by its hue.
std::size_t red_pixels(const x11_fields::Shot& shot) {
  std::size_t count = 0;
  for (int y = shot.height / 2; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const unsigned char* p = &shot.rgb[(static_cast<std::size_t>(y) * shot.width + x) * 3];
      if (p[0] > 120 && p[0] - p[1] > 60 && p[0] - p[2] > 60) ++count;
    }
  }
  return count;
}
constexpr std::size_t RED_LINE = 20;

bool red_line_shown(Display* display, Window window) {
  const auto shot = x11_fields::shoot(display, window);
  return shot && red_pixels(*shot) >= RED_LINE;
}

// The status line's text stands under the button, 70 to 110 pixels below the password field. The
// line of a connection that failed and is tried again ("…，稍后自动重试…") is far wider than the one
// of the first attempt ("正在连接服务器…").
constexpr int STATUS_TOP = 70, STATUS_BOTTOM = 110, RETRY_LINE_WIDTH = 130;

int status_line_width(const x11_fields::Shot& shot, const x11_fields::Field& password) {
  int left = shot.width, right = -1;
  for (int y = password.bottom + STATUS_TOP; y < std::min(shot.height, password.bottom + STATUS_BOTTOM); ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const unsigned char* p = &shot.rgb[(static_cast<std::size_t>(y) * shot.width + x) * 3];
      if (std::max({p[0], p[1], p[2]}) <= 150) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return right - left + 1;
}

bool refused(Display* display, Window window, const char* shot_path) {
  if (!ovrid_gui::test::wait_until([&] { return red_line_shown(display, window); }, ovrid_gui::test::hang_limit,
                                   x11_window::look_again)) {
    std::fprintf(stderr, "front_probe: no red line came under the button\n");
    x11_input::save_screenshot(display, window, shot_path);
    return false;
  }
  if (!x11_input::save_screenshot(display, window, shot_path)) return false;
  int width = 0, height = 0;
  const auto before = x11_window::capture(display, window, width, height);
  x11_input::send_key(display, window, XK_Tab);
  if (!before || !x11_window::wait_changed(display, window, *before)) {
    std::fprintf(stderr, "front_probe: the Tab showed no new frame\n");
    return false;
  }
  if (!red_line_shown(display, window)) {
    std::fprintf(stderr, "front_probe: the red line went away without a new submit\n");
    return false;
  }
  return true;
}

bool status(Display* display, Window window, const x11_fields::LoginForm& form, const char* shot_path) {
  const bool retrying = ovrid_gui::test::wait_until(
      [&] {
        const auto shot = x11_fields::shoot(display, window);
        return shot && status_line_width(*shot, form.password) > RETRY_LINE_WIDTH;
      },
      ovrid_gui::test::hang_limit, x11_window::look_again);
  if (!retrying) std::fprintf(stderr, "front_probe: the status line never said that it tries again\n");
  const bool saved = x11_input::save_screenshot(display, window, shot_path);
  if (!saved) std::fprintf(stderr, "front_probe: cannot save %s\n", shot_path);
  return retrying && saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: front_probe TITLE ACCOUNT PASSWORD MODE OUT.png\n");
    return 2;
  }
  const std::string mode = argv[4];
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "front_probe: no display\n");
    return 1;
  }
  std::string why;
  const std::optional<Window> window = x11_window::wait_painted(display, argv[1], why);
  if (!window) {
    std::fprintf(stderr, "front_probe: %s\n", why.c_str());
    return 1;
  }
  const auto form = x11_fields::log_in(display, *window, argv[2], argv[3]);
  const bool passed =
      form && (mode == "refused" ? refused(display, *window, argv[5]) : status(display, *window, *form, argv[5]));
  x11_window::ask_to_close(display, *window);
  XCloseDisplay(display);
  if (passed) std::printf("front_probe: %s, saved %s\n", mode.c_str(), argv[5]);
  return passed ? 0 : 1;
}

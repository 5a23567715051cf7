// Test helper for the front screen end-to-end test: waits for the program's window, types an
// account, Tab, a password and Enter, and then, by MODE:
//   refused  waits for the red line under the button, saves OUT.png, and checks that the line is
//            still there a second later (a refused login keeps saying why);
//   status   waits two seconds for the connection status line and saves OUT.png.
// Then it asks the window to close.
//
//   front_probe TITLE ACCOUNT PASSWORD MODE OUT.png TIMEOUT_SECONDS

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kit/x11/x11_input.hpp"
#include "kit/x11/x11_window.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Pixels of the red message (224, 96, 80) in the lower half of the window; thin strokes blend
// with the dark panel, so a pixel counts by its hue.
std::size_t red_pixels(Display* display, Window window) {
  int width = 0, height = 0;
  const auto rgb = x11_window::capture(display, window, width, height);
  if (!rgb) return 0;
  std::size_t count = 0;
  for (int y = height / 2; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = &(*rgb)[(static_cast<std::size_t>(y) * width + x) * 3];
      if (p[0] > 120 && p[0] - p[1] > 60 && p[0] - p[2] > 60) ++count;
    }
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: front_probe TITLE ACCOUNT PASSWORD MODE OUT.png TIMEOUT_SECONDS\n");
    return 2;
  }
  const std::string mode = argv[4];
  const auto deadline = Clock::now() + std::chrono::seconds(std::atoi(argv[6]));
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "front_probe: no display\n");
    return 1;
  }
  std::string why;
  const std::optional<Window> window = x11_window::wait_painted(display, argv[1], deadline, why);
  if (!window) {
    std::fprintf(stderr, "front_probe: %s\n", why.c_str());
    return 1;
  }
  x11_input::log_in(display, *window, argv[2], argv[3]);

  bool passed = true;
  if (mode == "refused") {
    while (Clock::now() < deadline && red_pixels(display, *window) < 20) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    passed = x11_input::save_screenshot(display, *window, argv[5]) && red_pixels(display, *window) >= 20;
    if (!passed) std::fprintf(stderr, "front_probe: no red line came under the button\n");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (passed && red_pixels(display, *window) < 20) {
      std::fprintf(stderr, "front_probe: the red line went away without a new submit\n");
      passed = false;
    }
  } else {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    passed = x11_input::save_screenshot(display, *window, argv[5]);
    if (!passed) std::fprintf(stderr, "front_probe: cannot save %s\n", argv[5]);
  }
  x11_window::ask_to_close(display, *window);
  XCloseDisplay(display);
  if (passed) std::printf("front_probe: %s, saved %s\n", mode.c_str(), argv[5]);
  return passed ? 0 : 1;
}

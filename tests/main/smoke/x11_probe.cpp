// Test helper for the GUI smoke test: waits for a top-level window with the given title, saves
// a screenshot of it as PNG once it shows more than one colour, then asks it to close.
//
//   x11_probe TITLE OUT.png TIMEOUT_SECONDS

#include <stb/stb_image_write.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kit/x11/x11_window.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: x11_probe TITLE OUT.png TIMEOUT_SECONDS\n");
    return 2;
  }
  const std::string title = argv[1];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x11_probe: no display\n");
    return 1;
  }
  std::optional<Window> window;
  while (std::chrono::steady_clock::now() < deadline) {
    if (!window) window = x11_window::find(display, DefaultRootWindow(display), title);
    int width = 0, height = 0;
    if (window) {
      if (auto rgb = x11_window::capture(display, *window, width, height); rgb && x11_window::has_several_colours(*rgb)) {
        if (stbi_write_png(argv[2], width, height, 3, rgb->data(), width * 3) == 0) {
          std::fprintf(stderr, "x11_probe: cannot write %s\n", argv[2]);
          return 1;
        }
        std::printf("window 0x%lx, %dx%d, saved %s\n", *window, width, height, argv[2]);
        x11_window::ask_to_close(display, *window);
        XCloseDisplay(display);
        return 0;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  std::fprintf(stderr, "x11_probe: %s\n", window ? "the window stayed blank" : "no window with that title appeared");
  XCloseDisplay(display);
  return 1;
}

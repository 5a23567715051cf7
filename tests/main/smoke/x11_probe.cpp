// Test helper for the GUI smoke test: waits for a top-level window with the given title, saves
// a screenshot of it as PNG once it shows the login form settled, then asks it to close.
//
//   x11_probe TITLE OUT.png

#include <cstdio>
#include <optional>
#include <string>

#include "kit/x11/x11_input.hpp"
#include "kit/x11/x11_window.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: x11_probe TITLE OUT.png\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x11_probe: no display\n");
    return 1;
  }
  std::string why;
  const std::optional<Window> window = x11_window::wait_painted(display, argv[1], why);
  const bool settled = window && x11_window::wait_login_form(display, *window);
  const bool saved = window && x11_input::save_screenshot(display, *window, argv[2]);
  if (!window) {
    std::fprintf(stderr, "x11_probe: %s\n", why.c_str());
  } else if (!settled) {
    std::fprintf(stderr, "x11_probe: the login form's fields never stood at their width\n");
  } else if (!saved) {
    std::fprintf(stderr, "x11_probe: cannot write %s\n", argv[2]);
  } else {
    std::printf("window 0x%lx, saved %s\n", *window, argv[2]);
  }
  if (window) x11_window::ask_to_close(display, *window);
  XCloseDisplay(display);
  return settled && saved ? 0 : 1;
}

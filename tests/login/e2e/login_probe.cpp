// Test helper for the login end-to-end test: waits for the program's window, saves a screenshot
// of the login form, types the account, Tab, the password and Enter into it (each field waited
// for), waits for the character list, saves a screenshot of it, and asks the window to close.
//
//   login_probe TITLE ACCOUNT PASSWORD FORM.png LIST.png

#include <cstdio>
#include <optional>
#include <string>

#include "kit/x11/text_fields.hpp"
#include "kit/x11/x11_input.hpp"
#include "kit/x11/x11_window.hpp"

using x11_input::save_screenshot;

// The share of the window that differs between the login form and the character list.
constexpr double list_share = 0.3;

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: login_probe TITLE ACCOUNT PASSWORD FORM.png LIST.png\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "login_probe: no display\n");
    return 1;
  }
  std::string why;
  const std::optional<Window> window = x11_window::wait_painted(display, argv[1], why);
  if (!window) {
    std::fprintf(stderr, "login_probe: %s\n", why.c_str());
    return 1;
  }
  if (!x11_window::wait_login_form(display, *window)) {
    std::fprintf(stderr, "login_probe: the login form's fields never stood at their width\n");
    save_screenshot(display, *window, argv[4]);
    return 1;
  }
  if (!save_screenshot(display, *window, argv[4])) {
    std::fprintf(stderr, "login_probe: cannot save the form\n");
    return 1;
  }
  int width = 0, height = 0;
  const auto form = x11_window::capture(display, *window, width, height);
  if (!x11_fields::log_in(display, *window, argv[2], argv[3])) {
    save_screenshot(display, *window, argv[5]);
    return 1;
  }
  // The character list is a screen of its own: most of the window changes when it comes.
  if (!form || !x11_window::wait_changed(display, *window, *form, list_share)) {
    std::fprintf(stderr, "login_probe: the character list did not come\n");
  }
  const bool list_saved = save_screenshot(display, *window, argv[5]);
  x11_window::ask_to_close(display, *window);
  XCloseDisplay(display);
  std::printf("saved %s and %s\n", argv[4], argv[5]);
  return list_saved ? 0 : 1;
}

// Test helper for the login end-to-end test: waits for the program's window, saves a screenshot
// of the login form, types the account, Tab, the password and Enter into it, waits for the
// character list, saves a screenshot of it, and asks the window to close.
//
//   login_probe TITLE ACCOUNT PASSWORD FORM.png LIST.png TIMEOUT_SECONDS

#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "kit/x11/x11_input.hpp"
#include "kit/x11/x11_window.hpp"

using x11_input::save_screenshot;

// The share of the window that differs between the login form and the character list.
constexpr double list_share = 0.3;

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: login_probe TITLE ACCOUNT PASSWORD FORM.png LIST.png TIMEOUT_SECONDS\n");
    return 2;
  }
  const std::string title = argv[1];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[6]));
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "login_probe: no display\n");
    return 1;
  }
  std::string why;
  const std::optional<Window> window = x11_window::wait_painted(display, title, deadline, why);
  if (!window) {
    std::fprintf(stderr, "login_probe: %s\n", why.c_str());
    return 1;
  }
  if (!x11_window::wait_login_form(display, *window, deadline)) {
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
  x11_input::log_in(display, *window, argv[2], argv[3]);
  // The character list is a screen of its own: most of the window changes when it comes.
  if (!form || !x11_window::wait_changed(display, *window, *form, deadline, list_share)) {
    std::fprintf(stderr, "login_probe: the character list did not come\n");
  }
  const bool list_saved = save_screenshot(display, *window, argv[5]);
  x11_window::ask_to_close(display, *window);
  XCloseDisplay(display);
  std::printf("saved %s and %s\n", argv[4], argv[5]);
  return list_saved ? 0 : 1;
}

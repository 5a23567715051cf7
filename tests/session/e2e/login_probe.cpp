// Test helper for the login end-to-end test: waits for the program's window, saves a screenshot
// of the login form, types the account, Tab, the password and Enter into it, waits, saves a
// screenshot of what the window then shows, and asks the window to close.
//
//   login_probe TITLE ACCOUNT PASSWORD FORM.png LIST.png TIMEOUT_SECONDS

#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "x11_input.hpp"
#include "x11_window.hpp"

using x11_input::save_screenshot;
using x11_input::send_key;
using x11_input::type_text;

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
  std::optional<Window> window;
  bool form_saved = false;
  while (std::chrono::steady_clock::now() < deadline && !form_saved) {
    if (!window) window = x11_window::find(display, DefaultRootWindow(display), title);
    if (window) form_saved = save_screenshot(display, *window, argv[4]);
    if (!form_saved) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  if (!form_saved) {
    std::fprintf(stderr, "login_probe: %s\n", window ? "the window stayed blank" : "no window with that title appeared");
    return 1;
  }
  XSetInputFocus(display, *window, RevertToParent, CurrentTime);
  XFlush(display);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  type_text(display, *window, argv[2]);
  send_key(display, *window, XK_Tab);
  type_text(display, *window, argv[3]);
  send_key(display, *window, XK_Return);
  // The character list comes a few frames after the server's answer.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const bool list_saved = save_screenshot(display, *window, argv[5]);
  x11_window::ask_to_close(display, *window);
  XCloseDisplay(display);
  std::printf("saved %s and %s\n", argv[4], argv[5]);
  return list_saved ? 0 : 1;
}

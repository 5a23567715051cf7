// Test helper for the login end-to-end test: waits for the program's window, saves a screenshot
// of the login form, types the account, Tab, the password and Enter into it, waits, saves a
// screenshot of what the window then shows, and asks the window to close.
//
//   login_probe TITLE ACCOUNT PASSWORD FORM.png LIST.png TIMEOUT_SECONDS

#include <X11/keysym.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "x11_window.hpp"

namespace {

bool save_screenshot(Display* display, Window window, const char* path) {
  int width = 0, height = 0;
  const auto rgb = x11_window::capture(display, window, width, height);
  return rgb && x11_window::has_several_colours(*rgb) &&
         stbi_write_png(path, width, height, 3, rgb->data(), width * 3) != 0;
}

void send_key(Display* display, Window window, KeySym symbol) {
  for (const int type : {KeyPress, KeyRelease}) {
    XEvent event{};
    event.xkey.type = type;
    event.xkey.display = display;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(display);
    event.xkey.time = CurrentTime;
    event.xkey.same_screen = True;
    event.xkey.keycode = XKeysymToKeycode(display, symbol);
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
}

// Lower-case letters and digits only: no shift state is sent.
void type_text(Display* display, Window window, const std::string& text) {
  for (const char c : text) send_key(display, window, XStringToKeysym(std::string(1, c).c_str()));
}

}  // namespace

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

#pragma once
// What the X11 test probes send to the program's window: key presses and typed text, as
// XSendEvent events, and screenshots saved as PNG.

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <string>
#include <thread>

#include "kit/x11/x11_window.hpp"

namespace x11_input {

// Room for the program to take each event in a frame of its own.
inline void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(60)); }

inline void send_keycode(Display* display, Window window, KeyCode code) {
  for (const int type : {KeyPress, KeyRelease}) {
    XEvent event{};
    event.xkey.type = type;
    event.xkey.display = display;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(display);
    event.xkey.time = CurrentTime;
    event.xkey.same_screen = True;
    event.xkey.keycode = code;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    XFlush(display);
    pause();
  }
}

inline void send_key(Display* display, Window window, KeySym symbol) {
  send_keycode(display, window, XKeysymToKeycode(display, symbol));
}

// Lower-case letters and digits only: no shift state is sent.
inline void type_text(Display* display, Window window, const std::string& text) {
  for (const char c : text) send_key(display, window, XStringToKeysym(std::string(1, c).c_str()));
}

// The login form's fields filled and sent: account, Tab, password, Enter. The window gets the
// keyboard focus first.
inline void log_in(Display* display, Window window, const std::string& account, const std::string& password) {
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XFlush(display);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  type_text(display, window, account);
  send_key(display, window, XK_Tab);
  type_text(display, window, password);
  send_key(display, window, XK_Return);
}

// False while the window is not viewable or still one flat colour.
inline bool save_screenshot(Display* display, Window window, const char* path) {
  int width = 0, height = 0;
  const auto rgb = x11_window::capture(display, window, width, height);
  return rgb && x11_window::has_several_colours(*rgb) &&
         stbi_write_png(path, width, height, 3, rgb->data(), width * 3) != 0;
}

}  // namespace x11_input

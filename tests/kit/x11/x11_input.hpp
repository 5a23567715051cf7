#pragma once
// What the X11 test probes send to the program's window: key presses as XSendEvent events, and
// screenshots saved as PNG. A key is sent without waiting: the program takes a press and its
// release in frames of their own however fast they come, so the probes wait only for what a key
// should show.

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <stb/stb_image_write.h>

#include <string>

#include "kit/x11/x11_window.hpp"

namespace x11_input {

// Each event a time of its own, later than the one before: a release followed at once by a press
// of the same key at the same time is what SDL takes for the keyboard's own repeat, and it drops
// that release.
inline Time next_event_time() {
  static Time last = 0;
  return last += 10;
}

inline void send_keycode(Display* display, Window window, KeyCode code) {
  for (const int type : {KeyPress, KeyRelease}) {
    XEvent event{};
    event.xkey.type = type;
    event.xkey.display = display;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(display);
    event.xkey.time = next_event_time();
    event.xkey.same_screen = True;
    event.xkey.keycode = code;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
  }
  XFlush(display);
}

inline void send_key(Display* display, Window window, KeySym symbol) {
  send_keycode(display, window, XKeysymToKeycode(display, symbol));
}

// A lower-case letter or a digit: no shift state is sent.
inline void send_character(Display* display, Window window, char c) {
  send_key(display, window, XStringToKeysym(std::string(1, c).c_str()));
}

// False while the window is not viewable or still one flat colour.
inline bool save_screenshot(Display* display, Window window, const char* path) {
  int width = 0, height = 0;
  const auto rgb = x11_window::capture(display, window, width, height);
  return rgb && x11_window::has_several_colours(*rgb) &&
         stbi_write_png(path, width, height, 3, rgb->data(), width * 3) != 0;
}

}  // namespace x11_input

#pragma once
// What the X11 test probes do with the program's window: find it by title, read its pixels and
// ask it to close the way a window manager's close button does (WM_DELETE_WINDOW).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "kit/wait_until.hpp"

namespace x11_window {

inline std::optional<std::string> title_of(Display* display, Window window) {
  const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, net_wm_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) !=
          Success ||
      data == nullptr) {
    return std::nullopt;
  }
  std::string title(reinterpret_cast<char*>(data), count);
  XFree(data);
  return title;
}

inline std::optional<Window> find_below(Display* display, Window parent, const std::string& title) {
  Window root = 0, parent_of = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &parent_of, &children, &count) == 0) return std::nullopt;
  std::optional<Window> found;
  for (unsigned int i = 0; i < count && !found; ++i) {
    if (title_of(display, children[i]) == title) found = children[i];
    if (!found) found = find_below(display, children[i], title);
  }
  if (children != nullptr) XFree(children);
  return found;
}

// A window may go away while the tree is read (the program makes short-lived ones as it starts):
// such a window is skipped, where Xlib's default handler would end the probe.
inline int skip_vanished(Display*, XErrorEvent*) { return 0; }

inline std::optional<Window> find(Display* display, Window parent, const std::string& title) {
  XSync(display, False);
  const auto previous = XSetErrorHandler(skip_vanished);
  const std::optional<Window> found = find_below(display, parent, title);
  XSync(display, False);
  XSetErrorHandler(previous);
  return found;
}

// The window's pixels as RGB rows; none while it is not viewable.
inline std::optional<std::vector<unsigned char>> capture(Display* display, Window window, int& width, int& height) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable) {
    return std::nullopt;
  }
  width = attributes.width;
  height = attributes.height;
  XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      unsigned char* out = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      out[0] = static_cast<unsigned char>((pixel & image->red_mask) >> 16);
      out[1] = static_cast<unsigned char>((pixel & image->green_mask) >> 8);
      out[2] = static_cast<unsigned char>(pixel & image->blue_mask);
    }
  }
  XDestroyImage(image);
  return rgb;
}

inline bool has_several_colours(const std::vector<unsigned char>& rgb) {
  for (std::size_t i = 3; i + 2 < rgb.size(); i += 3) {
    if (rgb[i] != rgb[0] || rgb[i + 1] != rgb[1] || rgb[i + 2] != rgb[2]) return true;
  }
  return false;
}

// How often a wait looks at the window again.
inline constexpr auto look_again = std::chrono::milliseconds(20);

// The window with that title once it shows more than one colour; none when the kit's hang limit
// passes first, with the reason in `why`.
inline std::optional<Window> wait_painted(Display* display, const std::string& title, std::string& why) {
  std::optional<Window> window;
  const bool painted = ovrid_gui::test::wait_until(
      [&] {
        if (!window) window = find(display, DefaultRootWindow(display), title);
        int width = 0, height = 0;
        const auto rgb = window ? capture(display, *window, width, height) : std::nullopt;
        return rgb && has_several_colours(*rgb);
      },
      ovrid_gui::test::hang_limit, look_again);
  if (painted) return window;
  why = window ? "the window stayed blank" : "no window with that title appeared";
  return std::nullopt;
}

// Whether `inner` is the window or lies within it.
inline bool within(Display* display, Window inner, Window window) {
  for (Window at = inner; at != 0 && at != PointerRoot;) {
    if (at == window) return true;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, at, &root, &parent, &children, &count) == 0) return false;
    if (children != nullptr) XFree(children);
    if (at == root) return false;
    at = parent;
  }
  return false;
}

// Gives the window the keyboard focus and waits until the server says that it, or a window within
// it (as a program may keep one for its input), has it.
[[nodiscard]] inline bool give_focus(Display* display, Window window) {
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  return ovrid_gui::test::wait_until(
      [&] {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        return within(display, focus, window);
      },
      ovrid_gui::test::hang_limit, look_again);
}

// Asks the window to paint itself again, as the server does when a part of it comes into view: a
// program that paints only on events then shows a new frame of what it holds.
inline void ask_to_repaint(Display* display, Window window) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return;
  XEvent event{};
  event.xexpose.type = Expose;
  event.xexpose.display = display;
  event.xexpose.window = window;
  event.xexpose.width = attributes.width;
  event.xexpose.height = attributes.height;
  XSendEvent(display, window, False, ExposureMask, &event);
  XFlush(display);
}

// The share of pixels (0 to 1) that differ between two captures of one size.
inline double changed_share(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  if (a.size() != b.size() || a.empty()) return 1.0;
  std::size_t changed = 0;
  for (std::size_t i = 0; i + 2 < a.size(); i += 3) {
    if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++changed;
  }
  return static_cast<double>(changed) / static_cast<double>(a.size() / 3);
}

// True once more than `share` of the window's pixels differ from `before`; false at the hang limit.
inline bool wait_changed(Display* display, Window window, const std::vector<unsigned char>& before, double share = 0.0) {
  return ovrid_gui::test::wait_until(
      [&] {
        int width = 0, height = 0;
        const auto now = capture(display, window, width, height);
        return now && changed_share(before, *now) > share;
      },
      ovrid_gui::test::hang_limit, look_again);
}

// The longest run of one colour along a row that is not the background (the colour low in the
// window's middle).
inline int longest_run(const std::vector<unsigned char>& rgb, int width, int height) {
  const auto at = [&](int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; };
  const unsigned char* background = at(width / 2, height * 9 / 10);
  const auto same = [](const unsigned char* a, const unsigned char* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; };
  int longest = 0;
  for (int y = 0; y < height; ++y) {
    int run = 0;
    for (int x = 1; x < width; ++x) {
      run = !same(at(x, y), background) && same(at(x, y), at(x - 1, y)) ? run + 1 : 0;
      longest = std::max(longest, run + 1);
    }
  }
  return longest;
}

// True once the login form has settled: its fields stand at their full width (a run of one colour
// at least `field_width` pixels long, wider than anything else on the login screen); false at the
// hang limit.
inline bool wait_login_form(Display* display, Window window, int field_width = 200) {
  return ovrid_gui::test::wait_until(
      [&] {
        int width = 0, height = 0;
        const auto now = capture(display, window, width, height);
        return now && longest_run(*now, width, height) >= field_width;
      },
      ovrid_gui::test::hang_limit, look_again);
}

inline void ask_to_close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

}  // namespace x11_window

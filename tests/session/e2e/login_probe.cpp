// Test helper for the login end-to-end test: waits for the program's window, saves a screenshot
// of the login form, types the account, Tab, the password and Enter into it, waits, saves a
// screenshot of what the window then shows, and asks the window to close.
//
//   login_probe TITLE ACCOUNT PASSWORD FORM.png LIST.png TIMEOUT_SECONDS

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::optional<std::string> window_title(Display* display, Window window) {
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

std::optional<Window> find_window(Display* display, Window parent, const std::string& title) {
  Window root = 0, parent_of = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &parent_of, &children, &count) == 0) return std::nullopt;
  std::optional<Window> found;
  for (unsigned int i = 0; i < count && !found; ++i) {
    if (window_title(display, children[i]) == title) found = children[i];
    if (!found) found = find_window(display, children[i], title);
  }
  if (children != nullptr) XFree(children);
  return found;
}

bool save_screenshot(Display* display, Window window, const char* path) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable) return false;
  const int width = attributes.width, height = attributes.height;
  XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  bool several = false;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      unsigned char* out = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      out[0] = static_cast<unsigned char>((pixel & image->red_mask) >> 16);
      out[1] = static_cast<unsigned char>((pixel & image->green_mask) >> 8);
      out[2] = static_cast<unsigned char>(pixel & image->blue_mask);
      several = several || out[0] != rgb[0] || out[1] != rgb[1] || out[2] != rgb[2];
    }
  }
  XDestroyImage(image);
  return several && stbi_write_png(path, width, height, 3, rgb.data(), width * 3) != 0;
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

void ask_to_close(Display* display, Window window) {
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
    if (!window) window = find_window(display, DefaultRootWindow(display), title);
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
  ask_to_close(display, *window);
  XCloseDisplay(display);
  std::printf("saved %s and %s\n", argv[4], argv[5]);
  return list_saved ? 0 : 1;
}

#pragma once
// The end-to-end probes' hold on the program's window: it finds the window, keeps the last frame
// of its pixels (read in the interface's points), waits on conditions of a frame, of the server's
// log or of anything else (each wait bounded by the kit's hang limit; one that runs out leaves the
// frame as failed.png), fills the login form, sends keys, text and clicks, and keeps screenshots.

#include <X11/Xlib.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paint/geometry.hpp"

namespace x11_probe {

using Clock = std::chrono::steady_clock;
using Rgb = std::array<std::uint8_t, 3>;
using Point = std::array<float, 2>;
using ovrid_gui::paint::Rect;

struct Frame {
  std::vector<unsigned char> rgb;
  int width = 0, height = 0;
  float zoom = 1;  // pixels per interface point

  [[nodiscard]] Rect area() const { return {0, 0, static_cast<float>(width) / zoom, static_cast<float>(height) / zoom}; }
  // The pixel under a point, clamped to the frame.
  [[nodiscard]] Rgb at(float x, float y) const;
  [[nodiscard]] Rgb pixel(int x, int y) const;
};

// The share of a rectangle's pixels (every other point) that pass.
[[nodiscard]] double share_of(const Frame& frame, const Rect& rect, const std::function<bool(Rgb)>& passes);
// The share of a rectangle's pixels that differ between two frames.
[[nodiscard]] double changed_share(const Frame& a, const Frame& b, const Rect& rect);
// The toolkit's resting button: a translucent blue over whatever lies below.
[[nodiscard]] bool button_fill(Rgb c);
// Every toolkit button's middle in the rectangle, row by row, a window's title bar left out.
[[nodiscard]] std::vector<Point> find_buttons(const Frame& frame, const Rect& within);
// The first of them.
[[nodiscard]] std::optional<Point> find_button(const Frame& frame, const Rect& within);

// The lines of the server's log, read again on each look.
class ServerLog {
 public:
  explicit ServerLog(std::string path) : path_(std::move(path)) {}
  [[nodiscard]] std::string text() const;
  // Each line after the one before it.
  [[nodiscard]] bool has(std::initializer_list<std::string_view> lines) const;
  // How often a line stands in it.
  [[nodiscard]] std::size_t count(std::string_view line) const;

 private:
  std::string path_;
};

class Probe {
 public:
  // The zoom the program shows a window of that many pixels at.
  using ZoomRule = float (*)(int width, int height);

  // `name` begins the probe's messages; no server log when `server_log` is empty.
  Probe(Display* display, std::string name, std::string out_dir, ZoomRule zoom = nullptr, std::string server_log = {});

  // Waits for a window with that title to show more than one colour and gives it the keyboard
  // focus; a window found before is forgotten.
  bool find_window(const std::string& title);
  // Waits until a condition holds.
  bool wait_until(const char* what, const std::function<bool()>& ready);
  // Waits until a frame, fresh for each look, passes.
  bool wait_for(const char* what, const std::function<bool(const Frame&)>& ready);
  // Waits until the server's log holds the lines, in order.
  bool wait_for_log(const char* what, std::initializer_list<std::string_view> lines);
  bool save(const std::string& name);

  // The login form filled and sent; false when a field did not take its text.
  bool log_in(const std::string& account, const std::string& password);
  // The one text field on show filled with the text (lower-case letters and digits).
  bool fill_the_field(const std::string& text);
  // A key pressed, and its effect waited for.
  bool key_until(const char* what, KeySym key, const std::function<bool(const Frame&)>& shown);
  // Waits until an empty text field within the area shows its caret: it holds the focus, and the
  // toolkit, which drops the text of the frame in which a field takes it, keeps what comes next.
  bool wait_field_focused(const char* what, const Rect& area);
  // A key whose effect the caller waits for itself.
  void key(KeySym symbol);
  // Any text, one code point a key, for the program's input method.
  void type(const std::string& text);
  void click(Point at, unsigned button = Button1);
  void point(Point at);
  [[nodiscard]] const Frame& frame() const { return frame_; }
  [[nodiscard]] const ServerLog& log() const { return log_; }
  void close();

 private:
  bool capture();
  void fail(const char* what, const char* why);
  struct SpareKey {
    int code = 0;
    KeySym symbol = NoSymbol;
    std::uint64_t last_used = 0;
  };
  std::vector<SpareKey> spare_keycodes();

  Display* display_;
  std::string name_;
  std::string out_;
  ZoomRule zoom_;
  ServerLog log_;
  std::optional<Window> window_;
  Frame frame_;
  std::vector<SpareKey> spare_;
  std::uint64_t keys_typed_ = 0;
};

}  // namespace x11_probe

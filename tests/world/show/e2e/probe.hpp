#pragma once
// What the world screen's end-to-end probe sees and does: a frame of the window's pixels with the
// checks that look at regions of it (a panel's frame where the layout puts it, an area that
// differs from what lay there before), and the probe that finds the window, waits on conditions
// (a frame's content or a line of the server's log), presses keys until their effect shows,
// clicks and keeps screenshots.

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
#include "world/layout.hpp"

namespace world_probe {

using Clock = std::chrono::steady_clock;
using Rgb = std::array<std::uint8_t, 3>;
using ovrid_gui::paint::Rect;
using Point = std::array<float, 2>;

constexpr Rgb rgb_of(std::uint32_t argb) {
  return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8), static_cast<std::uint8_t>(argb)};
}
// Colours the screen paints.
inline constexpr Rgb TOP_BAR = rgb_of(0xFF181620);
inline constexpr Rgb PANEL_FILL = rgb_of(0xFF16141C);
inline constexpr Rgb PANEL_BORDER = rgb_of(0xFF8A7A50);
inline constexpr Rgb TITLE_BAR = rgb_of(0xFF08080C);
inline constexpr float TILE = 16;
inline constexpr float TOP_BAR_HEIGHT = ovrid_gui::world::TOP_BAR_HEIGHT;
inline constexpr float BOTTOM_BAR_HEIGHT = ovrid_gui::world::BOTTOM_BAR_HEIGHT;
inline constexpr float PANEL_WIDTH = ovrid_gui::world::PANEL_WIDTH;
// The scripted world: the character enters at (130, 130).
inline constexpr int ENTRY_X = 130, ENTRY_Y = 130;

struct Frame {
  std::vector<unsigned char> rgb;
  int width = 0, height = 0;
  float zoom = 1;

  [[nodiscard]] Rect area() const { return {0, 0, static_cast<float>(width) / zoom, static_cast<float>(height) / zoom}; }
  [[nodiscard]] Rgb at(float x, float y) const;
  // Where a tile's centre is while the character stands on (own_x, own_y) and the view is the
  // whole window: tile x runs down the screen, tile y to the right.
  [[nodiscard]] Point tile(int x, int y, int own_x = ENTRY_X, int own_y = ENTRY_Y) const;
  // The rectangles of the world screen with these windows open.
  [[nodiscard]] ovrid_gui::world::ScreenLayout layout(const ovrid_gui::world::WindowFlags& open) const;
};

// The share of a rectangle's pixels (every other point) that pass.
[[nodiscard]] double share_of(const Frame& frame, const Rect& rect, const std::function<bool(Rgb)>& passes);
// The share of a rectangle's pixels that differ between two frames.
[[nodiscard]] double changed_share(const Frame& a, const Frame& b, const Rect& rect);
// A panel frame lies exactly there: its border along the four edges, its title bar at the top and
// its fill inside, and no border just outside.
[[nodiscard]] bool panel_frame_at(const Frame& frame, const Rect& rect);
// The world view shows (the top bar above it, the ground below).
[[nodiscard]] bool world_shown(const Frame& frame);
// The toolkit's resting button: a translucent blue over whatever lies below.
[[nodiscard]] bool button_fill(Rgb c);
// The middle of the first toolkit button found row by row in the rectangle, a window's title
// bar left out.
[[nodiscard]] std::optional<Point> find_button(const Frame& frame, const Rect& within);
// Every toolkit button's middle in the rectangle, row by row.
[[nodiscard]] std::vector<Point> find_buttons(const Frame& frame, const Rect& within);

// Lines of the server's log, read again on each look.
class ServerLog {
 public:
  explicit ServerLog(std::string path) : path_(std::move(path)) {}
  // Each line after the one before it.
  [[nodiscard]] bool has(std::initializer_list<std::string_view> lines) const;
  // How often a line stands in it.
  [[nodiscard]] std::size_t count(std::string_view line) const;
  // Where the client's last walk ends, as its last walk request tells: the start tile and the
  // steps; none before the first walk.
  [[nodiscard]] std::optional<std::array<int, 2>> last_walk_end() const;

 private:
  std::string path_;
};

class Probe {
 public:
  Probe(Display* display, std::string out_dir, Clock::time_point deadline, const ServerLog& log)
      : display_(display), out_(std::move(out_dir)), deadline_(deadline), log_(log) {}

  bool find_window(const std::string& title);
  // Waits until a frame passes; a wait that runs out leaves the frame as failed.png.
  bool wait_for(const char* what, const std::function<bool(const Frame&)>& ready);
  // Waits until the server's log holds the lines, in order.
  bool wait_for_log(const char* what, std::initializer_list<std::string_view> lines);
  bool save(const std::string& name);

  // A key press a slow frame may lose: pressed again while its effect does not show.
  bool key_until(const char* what, KeySym key, const std::function<bool(const Frame&)>& shown);
  // A key whose effect the caller waits for itself.
  void key(KeySym symbol);
  // Any text, one code point a key, for the program's input method.
  void type(const std::string& text);
  void click(Point at);
  void right_click(Point at);
  void point(Point at);
  [[nodiscard]] const Frame& frame() const { return frame_; }
  [[nodiscard]] const ServerLog& log() const { return log_; }
  void close();

 private:
  bool capture();
  struct SpareKey {
    int code = 0;
    KeySym symbol = NoSymbol;
    std::uint64_t last_used = 0;
  };
  std::vector<SpareKey> spare_keycodes();

  Display* display_;
  std::string out_;
  Clock::time_point deadline_;
  const ServerLog& log_;
  std::optional<Window> window_;
  Frame frame_;
  std::vector<SpareKey> spare_;
  std::uint64_t keys_typed_ = 0;
};

}  // namespace world_probe

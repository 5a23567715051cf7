// Test helper for the character select end-to-end test, against the test server's built-in
// character room. Logs in through the window, waits for the two listed cards, creates a character
// with the create window (screenshot of the window), waits for the third card (screenshot),
// enters the world with it, goes back through the exit menu (Escape, then its "回到角色选择"), and checks that the select
// screen is free again: the three cards and the welcome status line (screenshot). Then it chooses
// the first character with a click, enters the world with it and closes the window there, so the
// program must log out before it ends. Every wait looks at the window's pixels and is bounded; a
// wait that runs out leaves the last frame as failed.png.
//
//   select_probe TITLE ACCOUNT PASSWORD NAME OUT_DIR TIMEOUT_SECONDS

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/window_rules.hpp"
#include "select/card_layout.hpp"
#include "select/select_rules.hpp"
#include "kit/x11/x11_input.hpp"
#include "kit/x11/x11_pointer.hpp"
#include "kit/x11/x11_window.hpp"

namespace {

namespace select = ovrid_gui::select;
using Clock = std::chrono::steady_clock;
using Rgb = std::array<std::uint8_t, 3>;

// Colours the select screen and the world's top bar paint (see their painters).
constexpr std::array<Rgb, 3> PLATE_BORDERS{{{128, 128, 136}, {208, 208, 216}, {240, 192, 64}}};
constexpr Rgb PLATE_INSIDE{10, 12, 22};
constexpr Rgb WORLD_TOP_BAR{24, 22, 32};
// The status line at the foot of the select screen is white while a character is being entered
// and pale gold for the welcome. Its thin strokes seldom cover a whole pixel, so a pixel counts
// for a tone by its hue, not its exact colour.
bool whitish(const Rgb& c) { return c[0] > 140 && std::abs(c[0] - c[2]) < 12 && std::abs(c[0] - c[1]) < 12; }
bool goldish(const Rgb& c) { return c[0] > 140 && c[0] - c[2] > 25 && c[1] - c[2] > 20; }

// One captured frame, read in the interface's points.
struct Frame {
  std::vector<unsigned char> rgb;
  int width = 0, height = 0;
  float zoom = 1;

  [[nodiscard]] select::Rect area() const { return {0, 0, width / zoom, height / zoom}; }
  [[nodiscard]] Rgb at(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x * zoom), 0, width - 1);
    const int py = std::clamp(static_cast<int>(y * zoom), 0, height - 1);
    const unsigned char* p = &rgb[(static_cast<std::size_t>(py) * width + px) * 3];
    return {p[0], p[1], p[2]};
  }
};

// The name plates with their frame drawn at full colour: none while a window dims the screen.
std::size_t plates_shown(const Frame& frame) {
  std::size_t count = 0;
  for (const select::CardPlace& place : select::card_rects(frame.area())) {
    const float y = (place.plate.top + place.plate.bottom) / 2;
    const Rgb border = frame.at(place.plate.left + 1, y);
    const bool framed = std::ranges::find(PLATE_BORDERS, border) != PLATE_BORDERS.end();
    if (framed && frame.at(place.plate.left + 3, y) == PLATE_INSIDE) ++count;
  }
  return count;
}

bool world_shown(const Frame& frame) {
  const select::Rect area = frame.area();
  return frame.at(area.right - 3, 3) == WORLD_TOP_BAR && frame.at(area.right - 3, 68) != WORLD_TOP_BAR;
}

// Pixels of a tone in the status line's strip at the screen's foot, left half.
std::size_t status_pixels(const Frame& frame, bool (*tone)(const Rgb&)) {
  const select::Rect area = frame.area();
  std::size_t count = 0;
  for (float y = area.bottom - 28; y < area.bottom - 6; y += 1 / frame.zoom) {
    for (float x = area.left + 10; x < area.width() / 2; x += 1 / frame.zoom) count += tone(frame.at(x, y)) ? 1 : 0;
  }
  return count;
}

// The welcome line and no entering line: nothing is on its way into the world.
bool select_screen_free(const Frame& frame) {
  return status_pixels(frame, goldish) > 20 && status_pixels(frame, whitish) == 0;
}

class Probe {
 public:
  Probe(Display* display, std::string out_dir, Clock::time_point deadline)
      : display_(display), out_(std::move(out_dir)), deadline_(deadline) {}

  bool find_window(const std::string& title) {
    while (Clock::now() < deadline_) {
      if (!window_) window_ = x11_window::find(display_, DefaultRootWindow(display_), title);
      if (window_ && capture()) {
        XSetInputFocus(display_, *window_, RevertToParent, CurrentTime);
        XFlush(display_);
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::fprintf(stderr, "select_probe: %s\n", window_ ? "the window stayed blank" : "no window with that title appeared");
    return false;
  }

  // Polls the window until `ready` holds for a frame.
  bool wait_for(const char* what, const std::function<bool(const Frame&)>& ready) {
    while (Clock::now() < deadline_) {
      if (capture() && ready(frame_)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::fprintf(stderr, "select_probe: timed out waiting for %s\n", what);
    save("failed.png");
    return false;
  }

  bool save(const char* name) {
    const std::string path = out_ + "/" + name;
    const bool saved = x11_input::save_screenshot(display_, *window_, path.c_str());
    if (!saved) std::fprintf(stderr, "select_probe: cannot save %s\n", path.c_str());
    return saved;
  }

  void key(KeySym symbol) { x11_input::send_key(display_, *window_, symbol); }
  void type(const std::string& text) { x11_input::type_text(display_, *window_, text); }
  // A click at a place given in the interface's points.
  void click(float x, float y) {
    x11_pointer::click(display_, *window_, static_cast<int>(x * frame_.zoom), static_cast<int>(y * frame_.zoom));
  }
  [[nodiscard]] const Frame& frame() const { return frame_; }
  void close() { x11_window::ask_to_close(display_, *window_); }

 private:
  bool capture() {
    int width = 0, height = 0;
    auto rgb = x11_window::capture(display_, *window_, width, height);
    if (!rgb || !x11_window::has_several_colours(*rgb)) return false;
    frame_ = {std::move(*rgb), width, height,
              ovrid_gui::app::fitting_zoom(static_cast<float>(width), static_cast<float>(height), std::nullopt)};
    return true;
  }

  Display* display_;
  std::string out_;
  Clock::time_point deadline_;
  std::optional<Window> window_;
  Frame frame_;
};

auto plates(std::size_t count) {
  return [count](const Frame& frame) { return !world_shown(frame) && plates_shown(frame) == count; };
}

bool run(Probe& probe, char** argv) {
  const std::string name = argv[4];
  probe.type(argv[2]);
  probe.key(XK_Tab);
  probe.type(argv[3]);
  probe.key(XK_Return);
  if (!probe.wait_for("the two listed characters", plates(2))) return false;

  const auto create = select::row_button_corners(probe.frame().area())[static_cast<std::size_t>(select::RowButton::Create)];
  probe.click(create[0] + 50, create[1] + 15);
  if (!probe.wait_for("the create window", plates(0))) return false;
  probe.type(name);
  // Each key has been taken in a frame of its own; one more lets the last letter show.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  if (!probe.save("create-window.png")) return false;
  probe.key(XK_Return);
  if (!probe.wait_for("the created third character", plates(3))) return false;
  if (!probe.save("select-three.png")) return false;

  // The created character holds the last slot.
  for (int i = 0; i < 3; ++i) probe.key(XK_Right);
  probe.key(XK_Return);
  if (!probe.wait_for("the world", world_shown)) return false;
  if (!probe.save("world.png")) return false;

  // Escape opens the exit menu; its third option sits just below the middle of the screen.
  probe.key(XK_Escape);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const select::Rect area = probe.frame().area();
  probe.click(area.width() / 2, area.height() / 2 + 12);
  if (!probe.wait_for("the select screen free again after the return", [](const Frame& frame) {
        return plates(3)(frame) && select_screen_free(frame);
      })) {
    return false;
  }
  if (!probe.save("select-after-return.png")) return false;

  // The other character, chosen with a click on its plate, enters the world as well.
  const select::CardPlace first = select::card_rects(probe.frame().area())[0];
  probe.click((first.plate.left + first.plate.right) / 2, (first.plate.top + first.plate.bottom) / 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  probe.key(XK_Return);
  if (!probe.wait_for("the world of the other character", world_shown)) return false;
  return probe.save("world-again.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: select_probe TITLE ACCOUNT PASSWORD NAME OUT_DIR TIMEOUT_SECONDS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "select_probe: no display\n");
    return 1;
  }
  if (!x11_pointer::available(display)) {
    std::fprintf(stderr, "select_probe: the X server has no test extension for clicks\n");
    XCloseDisplay(display);
    return 1;
  }
  Probe probe{display, argv[5], Clock::now() + std::chrono::seconds(std::atoi(argv[6]))};
  const bool found = probe.find_window(argv[1]);
  const bool passed = found && run(probe, argv);
  if (found) probe.close();
  XCloseDisplay(display);
  if (passed) std::printf("created %s, entered with it, came back, entered with the first character and closed\n", argv[4]);
  return passed ? 0 : 1;
}

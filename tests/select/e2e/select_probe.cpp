// Test helper for the character select end-to-end test, against the test server's built-in
// character room. Logs in through the window, waits for the two listed cards, creates a character
// with the create window (screenshot of the window), waits for the third card (screenshot),
// enters the world with it, goes back through the exit menu (Escape, then its "回到角色选择"), and checks that the select
// screen is free again: the three cards and the welcome status line (screenshot). Then it chooses
// the first character with a click, enters the world with it and closes the window there, so the
// program must log out before it ends. Every wait looks at the window's pixels and is bounded; a
// wait that runs out leaves the last frame as failed.png.
//
//   select_probe TITLE ACCOUNT PASSWORD NAME OUT_DIR

#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "select/card_layout.hpp"
#include "select/select_rules.hpp"
#include "kit/x11/probe.hpp"
#include "kit/x11/program_zoom.hpp"
#include "kit/x11/x11_pointer.hpp"

namespace {

namespace select = ovrid_gui::select;
using x11_probe::Frame;
using x11_probe::Probe;
using x11_probe::Rgb;

// Colours the select screen and the world's top bar paint (see their painters).
constexpr std::array<Rgb, 3> PLATE_BORDERS{{{128, 128, 136}, {208, 208, 216}, {240, 192, 64}}};
constexpr Rgb PLATE_INSIDE{10, 12, 22};
constexpr Rgb WORLD_TOP_BAR{24, 22, 32};
// The status line at the foot of the select screen is white while a character is being entered
// and pale gold for the welcome. Its thin strokes seldom cover a whole pixel, so a pixel counts
// for a tone by its hue, not its exact colour.
bool whitish(const Rgb& c) { return c[0] > 140 && std::abs(c[0] - c[2]) < 12 && std::abs(c[0] - c[1]) < 12; }
bool goldish(const Rgb& c) { return c[0] > 140 && c[0] - c[2] > 25 && c[1] - c[2] > 20; }

select::Rect area_of(const Frame& frame) {
  const x11_probe::Rect a = frame.area();
  return {a.left, a.top, a.right, a.bottom};
}

// The name plates with their frame drawn at full colour: none while a window dims the screen.
std::size_t plates_shown(const Frame& frame) {
  std::size_t count = 0;
  for (const select::CardPlace& place : select::card_rects(area_of(frame))) {
    const float y = (place.plate.top + place.plate.bottom) / 2;
    const Rgb border = frame.at(place.plate.left + 1, y);
    const bool framed = std::ranges::find(PLATE_BORDERS, border) != PLATE_BORDERS.end();
    if (framed && frame.at(place.plate.left + 3, y) == PLATE_INSIDE) ++count;
  }
  return count;
}

bool world_shown(const Frame& frame) {
  const select::Rect area = area_of(frame);
  return frame.at(area.right - 3, 3) == WORLD_TOP_BAR && frame.at(area.right - 3, 68) != WORLD_TOP_BAR;
}

// Pixels of a tone in the status line's strip at the screen's foot, left half.
std::size_t status_pixels(const Frame& frame, bool (*tone)(const Rgb&)) {
  const select::Rect area = area_of(frame);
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

auto plates(std::size_t count) {
  return [count](const Frame& frame) { return !world_shown(frame) && plates_shown(frame) == count; };
}

// The first character's plate drawn as the chosen one's.
bool first_chosen(const Frame& frame) {
  const select::CardPlace first = select::card_rects(area_of(frame))[0];
  return frame.at(first.plate.left + 1, (first.plate.top + first.plate.bottom) / 2) == PLATE_BORDERS[2];
}

// The exit menu's column of buttons in the screen's middle.
bool exit_menu_shown(const Frame& frame) {
  const select::Rect a = area_of(frame);
  return x11_probe::find_buttons(frame, {a.width() / 2 - 120, a.height() / 2 - 120, a.width() / 2 + 120,
                                         a.height() / 2 + 120}).size() >= 3;
}

bool run(Probe& probe, char** argv) {
  const std::string name = argv[4];
  if (!probe.log_in(argv[2], argv[3]) || !probe.wait_for("the two listed characters", plates(2))) return false;

  const auto create = select::row_button_corners(area_of(probe.frame()))[static_cast<std::size_t>(select::RowButton::Create)];
  probe.click({create[0] + 50, create[1] + 15});
  if (!probe.wait_for("the create window", plates(0))) return false;
  if (!probe.fill_the_field(name)) return false;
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
  if (!probe.wait_for("the exit menu", exit_menu_shown)) return false;
  const select::Rect area = area_of(probe.frame());
  probe.click({area.width() / 2, area.height() / 2 + 12});
  if (!probe.wait_for("the select screen free again after the return", [](const Frame& frame) {
        return plates(3)(frame) && select_screen_free(frame);
      })) {
    return false;
  }
  if (!probe.save("select-after-return.png")) return false;

  // The other character, chosen with a click on its plate, enters the world as well.
  const select::CardPlace first = select::card_rects(area_of(probe.frame()))[0];
  probe.click({(first.plate.left + first.plate.right) / 2, (first.plate.top + first.plate.bottom) / 2});
  if (!probe.wait_for("the first character chosen", first_chosen)) return false;
  probe.key(XK_Return);
  if (!probe.wait_for("the world of the other character", world_shown)) return false;
  return probe.save("world-again.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: select_probe TITLE ACCOUNT PASSWORD NAME OUT_DIR\n");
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
  Probe probe{display, "select_probe", argv[5], x11_probe::program_zoom};
  const bool found = probe.find_window(argv[1]);
  const bool passed = found && run(probe, argv);
  if (found) probe.close();
  XCloseDisplay(display);
  if (passed) std::printf("created %s, entered with it, came back, entered with the first character and closed\n", argv[4]);
  return passed ? 0 : 1;
}

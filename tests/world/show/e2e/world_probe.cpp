// Test helper for the world screen's end-to-end tests, against the test server's scripted world.
// Logs in through the window, enters with the first character, waits until the town stands and
// plays one mode: each opens some of the world's windows, checks that they show where the layout
// puts them, and keeps a screenshot of each. Then the exit menu goes back to the list and the
// window closes. Every wait looks at the window's pixels or the server's log (SERVER_LOG) and is
// bounded; a wait that runs out leaves the last frame as failed.png.
//
//   world_probe TITLE ACCOUNT PASSWORD OUT_DIR MODE [SERVER_LOG]

#include <cstdio>
#include <string_view>

#include "modes.hpp"
#include "kit/x11/program_zoom.hpp"
#include "kit/x11/x11_pointer.hpp"

namespace {

using world_probe::Probe;

struct Mode {
  std::string_view name;
  bool (*run)(Probe&);
};

// The bag, move list and minimap; walking and picking up; the shop; the quick slot and the chat
// line; a fight; the side panels with the move list's warp; a trade asked on entry and the exit
// menu; the warehouse; the goblin's mix; the trainer and the harmony houses; trade, party,
// friends and mail with the world's players; the guild; the Square and the Castle.
constexpr Mode MODES[] = {
    {"screen", world_probe::screen_mode},       {"actions", world_probe::action_mode},
    {"items", world_probe::item_mode},          {"hud", world_probe::hud_mode},
    {"attack", world_probe::attack_mode},       {"panels", world_probe::panel_mode},
    {"prompts", world_probe::prompt_mode},      {"warehouse", world_probe::warehouse_mode},
    {"mix", world_probe::mix_mode},             {"houses", world_probe::houses_mode},
    {"social", world_probe::social_mode},       {"guild", world_probe::guild_mode},
    {"events", world_probe::event_mode},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 7) {
    std::fprintf(stderr, "usage: world_probe TITLE ACCOUNT PASSWORD OUT_DIR MODE [SERVER_LOG]\n");
    return 2;
  }
  const std::string_view mode_name = argv[5];
  const Mode* mode = nullptr;
  for (const Mode& m : MODES) {
    if (m.name == mode_name) mode = &m;
  }
  if (mode == nullptr) {
    std::fprintf(stderr, "world_probe: no mode %s\n", argv[5]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || !x11_pointer::available(display)) {
    std::fprintf(stderr, "world_probe: no display with the test extension for clicks\n");
    return 1;
  }
  Probe probe{display, "world_probe", argv[4], x11_probe::program_zoom, argc == 7 ? argv[6] : ""};
  const bool found = probe.find_window(argv[1]);
  const bool passed = found && world_probe::enter(probe, argv[2], argv[3]) && mode->run(probe) && world_probe::back_to_list(probe);
  if (found) probe.close();
  XCloseDisplay(display);
  if (passed) std::printf("entered the world, checked the %s, went back to the list and closed\n", argv[5]);
  return passed ? 0 : 1;
}

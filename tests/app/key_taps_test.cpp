#include "shell/key_taps.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovrid_gui {
namespace {

// A batch written as letters: D/U a key's press and release (the next letter names the key),
// m a mouse motion.
std::vector<SDL_Event> batch(const std::string& script) {
  std::vector<SDL_Event> events;
  for (std::size_t i = 0; i < script.size(); ++i) {
    SDL_Event event{};
    if (script[i] == 'm') {
      event.type = SDL_MOUSEMOTION;
    } else {
      event.type = script[i] == 'D' ? SDL_KEYDOWN : SDL_KEYUP;
      event.key.keysym.scancode = script[++i] == 'a' ? SDL_SCANCODE_A : SDL_SCANCODE_TAB;
    }
    events.push_back(event);
  }
  return events;
}

TEST(KeyTaps, AFrameStopsBeforeTheReleaseOfAKeyPressedInIt) {
  struct Case {
    std::string script;
    std::size_t taken;
  } cases[] = {
      {"", 0},
      {"mDam", 3},        // no release: all of it
      {"UaDt", 2},        // a release of a key pressed in an earlier frame goes with the rest
      {"DamUa", 2},       // the tap's release waits
      {"DaDtUtUa", 2},    // the first release of a key pressed here ends the frame
      {"DaUaDtUt", 1},    // two taps: the first press alone, then its release with the next press
      {"UaDtUt", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell::events_for_one_frame(batch(c.script)), c.taken) << c.script;
  }
}

}  // namespace
}  // namespace ovrid_gui

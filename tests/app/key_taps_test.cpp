#include "shell/key_taps.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ovrid_gui {
namespace {

// A batch written as letters: D/U a key's press and release (the next letter names the key),
// m a mouse motion, P/R a mouse button's press and release (the next letter names the button: l
// or r). Each pointer event stands one pixel further right than the one before.
std::vector<SDL_Event> batch(const std::string& script) {
  std::vector<SDL_Event> events;
  int x = 0;
  for (std::size_t i = 0; i < script.size(); ++i) {
    SDL_Event event{};
    if (script[i] == 'm') {
      event.type = SDL_MOUSEMOTION;
      event.motion.x = ++x;
    } else if (script[i] == 'P' || script[i] == 'R') {
      event.type = script[i] == 'P' ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      event.button.button = script[++i] == 'l' ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
      event.button.x = ++x;
    } else {
      event.type = script[i] == 'D' ? SDL_KEYDOWN : SDL_KEYUP;
      event.key.keysym.scancode = script[++i] == 'a' ? SDL_SCANCODE_A : SDL_SCANCODE_TAB;
    }
    events.push_back(event);
  }
  return events;
}

TEST(KeyTaps, AFrameStopsBeforeATapsReleaseAndTakesAClickApartFromThePointersMotions) {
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
      {"mmPl", 2},        // the press waits for a frame with the pointer resting
      {"PlRl", 1},        // a click: its release waits
      {"Plm", 1},         // the motion after the press waits
      {"Rlm", 1},         // and the one after a release of a press in an earlier frame
      {"PlRr", 2},        // a release of another button than the one pressed here goes with it
      {"DaPlUa", 2},      // a key's tap ends the frame as before
      {"PlDaUa", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell::events_for_one_frame(batch(c.script)), c.taken) << c.script;
  }
}

TEST(KeyTaps, TheFramesPointerIsWhereItsLastPointerEventLeftIt) {
  struct Case {
    std::string script;
    std::optional<int> x;
  } cases[] = {
      {"", std::nullopt},
      {"DaUa", std::nullopt},
      {"mm", 2},
      {"RlPlDa", 2},  // the press's own place
      {"PlRlDa", 2},
  };
  for (const Case& c : cases) {
    const auto pointer = shell::pointer_of_frame(batch(c.script));
    EXPECT_EQ(pointer ? std::optional(pointer->x) : std::nullopt, c.x) << c.script;
  }
}

}  // namespace
}  // namespace ovrid_gui

// The events' mode: the Square's entry window, its map with its monsters and the ranking after
// the last of them; the Castle's entry window, its gate and statue, and its result.

#include <X11/keysym.h>

#include "modes.hpp"

namespace world_probe {
namespace {

constexpr std::array<int, 2> SQUARE_KEEPER{124, 129}, CASTLE_KEEPER{124, 125};
// The foes stand this far from where the character arrives on an event map, as from (130, 130).
constexpr std::array<int, 2> FIRST_FOE{133, 130}, SQUARE_SECOND{127, 132}, CASTLE_STATUE{130, 134};

Rect middle_area(const Frame& frame) {
  const Rect a = frame.area();
  return {a.width() / 2 - 220, a.height() / 2 - 250, a.width() / 2 + 220, a.height() / 2 + 250};
}

bool window_shown(const Frame& frame) { return find_button(frame, middle_area(frame)).has_value(); }

// The keeper's entry window: the own row, the first enabled button, enters.
bool enter_event(Probe& probe, std::array<int, 2> keeper, const std::string& shot, std::string_view moved) {
  probe.click(npc_figure(probe.frame(), keeper[0], keeper[1]));
  if (!probe.wait_for("the entry window", window_shown) || !wait_until_still(probe, "the walk to the keeper") ||
      !probe.save(shot)) {
    return false;
  }
  probe.click(*find_button(probe.frame(), middle_area(probe.frame())));
  const std::string line{moved};
  return probe.wait_for_log(line.c_str(), {line, "sent monsters in view"}) &&
         probe.wait_for("the event's map", [](const Frame& f) { return world_shown(f) && !window_shown(f); }) &&
         wait_until_still(probe, "the event's map drawn");
}

// A click on the foe fights it until it dies.
bool defeat(Probe& probe, std::array<int, 2> foe, std::string_view died) {
  probe.click(npc_figure(probe.frame(), foe[0], foe[1]));
  const std::string line{died};
  return probe.wait_for_log(line.c_str(), {line}) && wait_until_still(probe, "the fight's end");
}

// The result window over the town, closed with its button.
bool result(Probe& probe, const std::string& shot) {
  if (!probe.wait_for("the result", window_shown) || !probe.save(shot)) return false;
  probe.click(*find_button(probe.frame(), middle_area(probe.frame())));
  return probe.wait_for("the result closed", [](const Frame& f) { return !window_shown(f); }) &&
         wait_until_still(probe, "the town again");
}

}  // namespace

bool event_mode(Probe& probe) {
  if (!enter_event(probe, SQUARE_KEEPER, "square-entry.png", "sent relocated to map 9") ||
      !probe.save("square.png") || !defeat(probe, FIRST_FOE, "sent object died 304") ||
      !defeat(probe, SQUARE_SECOND, "sent event ranking x3") || !result(probe, "square-result.png")) {
    return false;
  }
  if (!enter_event(probe, CASTLE_KEEPER, "castle-entry.png", "sent relocated to map 11") ||
      !probe.save("castle.png") || !defeat(probe, FIRST_FOE, "sent castle state 3") ||
      !probe.save("castle-gate-open.png") || !defeat(probe, CASTLE_STATUE, "sent event score of Hero")) {
    return false;
  }
  return result(probe, "castle-result.png");
}

}  // namespace world_probe

#pragma once
// The answer to the last request of an NPC box (a mix, a refinement or a revive), kept while its
// window stays open: the box panels tell a made item from a failure by it.

#include <string>

namespace ovrid_gui::mix {

struct BoxOutcome {
  bool made = false;
  std::string item_name;  // what was made
  friend bool operator==(const BoxOutcome&, const BoxOutcome&) = default;
};

}  // namespace ovrid_gui::mix

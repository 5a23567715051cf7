#pragma once
// The world view's switches: the names over the figures, the minimap and the walk target's mark.

#include <cstdint>

namespace ovrid_gui::view {

struct WalkMarker {
  bool shown = false;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const WalkMarker&, const WalkMarker&) = default;
};

struct ViewSwitches {
  bool names_shown = true;
  bool minimap_shown = false;
  WalkMarker walk_marker{};
};

}  // namespace ovrid_gui::view

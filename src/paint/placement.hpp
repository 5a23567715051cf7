#pragma once
// Where the front screens put their windows: lower by half of the screen height beyond 600
// points, so a window keeps its place on the smallest screen and stays centred on a taller one.

#include <algorithm>

namespace ovrid_gui::paint {

[[nodiscard]] constexpr float centered_top(float screen_height, float offset) {
  return std::max(screen_height - 600.0f, 0.0f) * 0.5f + offset;
}

}  // namespace ovrid_gui::paint

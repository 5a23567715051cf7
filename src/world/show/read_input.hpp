#pragma once
// The toolkit's input of this frame as the world screen's plain record. The pointer fields are
// those of the world view's area, the item just submitted.

#include "world/show/world_input.hpp"

namespace ovrid_gui::world::show {

[[nodiscard]] WorldInput read_keys();
// After the world view's area was submitted: its hover and clicks; `covered` when the pointer is
// over something painted above the world (a panel, the minimap).
void read_view_pointer(WorldInput& input, bool covered);

}  // namespace ovrid_gui::world::show

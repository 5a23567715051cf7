#pragma once
// The move list's click: the whole panel is one click area; a click on a row closes the list and
// sends the move command, a click on the close bar only closes it.

#include <optional>

#include "vocab/user_action.hpp"
#include "world/buttons/move_list.hpp"

namespace ovrid_gui::world::buttons {

// How the frame's input met the list's area.
struct MoveListInput {
  bool hovered = false;
  bool clicked = false;  // a primary click on the area
  std::optional<paint::Point> pointer;
};

struct MoveListAnswer {
  bool hand_cursor = false;
  bool close = false;
  std::optional<vocab::UserAction> action;
};

[[nodiscard]] MoveListAnswer move_list_answer(const MoveListLayout& layout, const MoveListInput& input);

// The toolkit side: lays the area over the panel, shows the pointing hand on target, closes the
// list in `open` and returns the move command of a clicked row.
[[nodiscard]] std::optional<vocab::UserAction> move_list_click(bool& open, const MoveListLayout& layout);

}  // namespace ovrid_gui::world::buttons

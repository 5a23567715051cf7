#pragma once
// The character select screen: cards over the painted landscape, the button row, the status line
// and the open character window. Draws one frame and gives at most one request.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vocab/character_actions.hpp"
#include "select/card_layout.hpp"
#include "select/select_screen.hpp"

namespace ovrid_gui::select {

using vocab::SelectAction;

// Back: Left or Up pressed in this frame; forward: Right or Down.
struct ArrowStep {
  bool back = false;
  bool forward = false;
};
[[nodiscard]] ArrowStep arrow_step();

// `list` is the snapshot's character list; `entering_name` the session's character being
// entered; `area` the screen rectangle; `time` the toolkit's input time in seconds.
[[nodiscard]] std::optional<SelectAction> character_select(SelectScreen& screen,
                                                           std::optional<std::string>& entering_name,
                                                           std::span<const CharacterEntry> list, const Rect& area,
                                                           double time);

}  // namespace ovrid_gui::select

#pragma once
// The prompt layer of the world screen: once a frame, every floating window whose field of the
// interface state or of the snapshot says it is open shows, and its answer becomes a user action
// and closes it. The steps run in a fixed order; a later answer replaces an earlier one.

#include <optional>

#include "vocab/user_action.hpp"
#include "world/prompts/prompt_frame.hpp"

namespace ovrid_gui::world::prompts {

// Inside the screen's window; the windows' ids belong to it.
[[nodiscard]] std::optional<vocab::UserAction> show_prompts(const PromptFrame& frame);

}  // namespace ovrid_gui::world::prompts

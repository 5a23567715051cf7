#pragma once
// The prompt layer's windows of the two timed events: each event's entry list, then its result.
// An entry without the ticket or cloak the own row needs is refused in the log.

#include <optional>

#include "vocab/user_action.hpp"
#include "world/prompts/prompt_frame.hpp"

namespace ovrid_gui::world::prompts {

[[nodiscard]] std::optional<vocab::UserAction> castle_step(const PromptFrame& frame);
[[nodiscard]] std::optional<vocab::UserAction> square_step(const PromptFrame& frame);

}  // namespace ovrid_gui::world::prompts

#pragma once
// The prompt layer's social windows: the guild master's dialog, the friends and mail dialog and
// the guild leave or dissolve question.

#include <optional>

#include "vocab/user_action.hpp"
#include "world/prompts/prompt_frame.hpp"

namespace ovrid_gui::world::prompts {

[[nodiscard]] std::optional<vocab::UserAction> guild_dialog_step(const PromptFrame& frame);
[[nodiscard]] std::optional<vocab::UserAction> friends_dialog_step(const PromptFrame& frame);
// The guild's master dissolves it; anyone else leaves.
[[nodiscard]] std::optional<vocab::UserAction> guild_leave_step(const PromptFrame& frame);

}  // namespace ovrid_gui::world::prompts

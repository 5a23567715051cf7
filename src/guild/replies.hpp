#pragma once
// What the answers to the guild requests do to the guild windows and the log.

#include "feedback/message_log.hpp"
#include "guild/window_state.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::guild {

namespace O = vocab::outcome;

void on(GuildWindows& windows, feedback::MessageLog& log, const O::GuildMasterAnswer& done);
void on(GuildWindows& windows, feedback::MessageLog& log, const O::CreateGuild& done);
void on(GuildWindows& windows, feedback::MessageLog& log, const O::GuildJoin& done);

}  // namespace ovrid_gui::guild

#pragma once
// The second plate over a guild member's head: the guild's name in angle brackets, its mark just
// left of the text.

#include "ovrid_client/data/guild.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::guild {

inline constexpr float PLATE_MARK_CELL = 1.5f;

// The text is centred on x + 7 with its bottom at y, so the plate with its mark is centred on x.
void paint_name_plate(paint::Painter& painter, float x, float y, const ovrid_client::data::GuildInfo& guild);

}  // namespace ovrid_gui::guild

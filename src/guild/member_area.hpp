#pragma once
// The member list inside the guild side panel.

#include <optional>
#include <string_view>

#include "ovrid_client/client/snapshot.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::guild {

using GuildRoster = ovrid_client::client::OwnGuild;
using GuildMember = ovrid_client::proto::msg::GuildMember;

inline constexpr float MEMBER_ROW_HEIGHT = 20;

// The list region of the guild panel.
[[nodiscard]] paint::Rect member_list_rect(const paint::Rect& panel);

// A scroll list of the members in roster order; nothing while the roster is absent.
void member_area(const paint::Rect& panel, const std::optional<GuildRoster>& roster, std::string_view own_name);

// One row: its box, the online dot, the name (the own one in its own colour) and the rank.
void paint_member_row(paint::Painter& painter, const paint::Rect& row, const GuildMember& member,
                      std::string_view own_name);

}  // namespace ovrid_gui::guild

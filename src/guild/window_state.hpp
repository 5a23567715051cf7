#pragma once
// What the guild windows remember: the master's question or the create form, the guild whose
// member list was asked for, and the leave confirmation.

#include <cstdint>
#include <optional>

#include "guild/dialog.hpp"

namespace ovrid_gui::guild {

struct GuildWindows {
  std::optional<GuildDialog> guild_form;
  std::optional<std::uint32_t> guild_list_for;  // the guild whose member list was asked for
  bool guild_leave_asked = false;
};

}  // namespace ovrid_gui::guild

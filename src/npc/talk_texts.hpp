#pragma once
// What an NPC says, by the text number the server sends.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ovrid_gui::npc {

// The NPC texts the client shows, by their number; none for the others.
[[nodiscard]] std::optional<std::string_view> npc_text(std::uint16_t number);

}  // namespace ovrid_gui::npc

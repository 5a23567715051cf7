#pragma once
// What the chat line's commands ask of the party, the guild and the messenger, and the questions
// the world's players put to us on a test command.

#include <string_view>

#include "world/world.hpp"

namespace ovrid_testserver {

// "/party <name>": the player joins, or ignores the invitation.
[[nodiscard]] Frames invite_to_party(World& world, std::string_view name);
// "/退盟" and "/解散战盟".
[[nodiscard]] Frames leave_guild(World& world);
[[nodiscard]] Frames dissolve_guild(World& world);

// Aria asks us for a trade, into her party, to join our guild (when we lead one), to be our
// friend, or writes us a letter; nothing when that cannot be asked now.
[[nodiscard]] Frames aria_asks_trade(World& world);
[[nodiscard]] Frames aria_invites(World& world);
[[nodiscard]] Frames aria_asks_to_join(World& world);
[[nodiscard]] Frames aria_asks_friendship(World& world);
[[nodiscard]] Frames aria_writes(World& world, std::string_view title, std::string_view body);

}  // namespace ovrid_testserver

#pragma once
// The guild that stands in the world from the start: Boris leads it and takes whoever asks.

#include <cstdint>
#include <string_view>

#include "world/account.hpp"

namespace ovrid_testserver {

inline constexpr std::uint32_t GUILD_OF_BORIS = 1;
inline constexpr std::string_view GUILD_OF_BORIS_NAME = "青岚";
// Numbers of the guilds the account's characters found.
inline constexpr std::uint32_t FIRST_FOUNDED_GUILD = 100;

// Boris's guild as a new account finds it.
[[nodiscard]] Guild guild_of_boris();

}  // namespace ovrid_testserver

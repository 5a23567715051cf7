#pragma once
// The guilds the server has described, kept for the players who wear them. The server may name
// any number of guilds, so the cache keeps the most recently used ones and forgets the rest; a
// forgotten guild is asked for again when a player of it is seen.

#include <cstddef>
#include <cstdint>
#include <map>

#include "ovrid_client/data/guild.hpp"
#include "ovrid_client/shared_list.hpp"

namespace ovrid_client::world {

inline constexpr std::size_t GUILD_CACHE_CAP = 256;

using GuildInfos = std::map<std::uint32_t, data::GuildInfo>;

class GuildCache {
 public:
  // Stores or replaces a guild as the most recently used; the least recently used goes when full.
  void put(std::uint32_t number, data::GuildInfo info);
  // Marks a held guild as used; false when it is not held.
  bool touch(std::uint32_t number);
  [[nodiscard]] bool contains(std::uint32_t number) const { return infos_.contains(number); }
  [[nodiscard]] std::size_t size() const { return infos_.size(); }
  // Shared with the snapshots until the next change.
  [[nodiscard]] const SharedList<GuildInfos>& infos() const { return infos_; }

 private:
  SharedList<GuildInfos> infos_;
  std::map<std::uint32_t, std::uint64_t> used_at_;  // guild → use stamp
  std::uint64_t stamp_ = 0;
};

}  // namespace ovrid_client::world

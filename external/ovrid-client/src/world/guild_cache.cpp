/*
 * Keeps guild records by number up to a cap and evicts the least recently used one when a new
 * number needs room. A rising stamp, renewed by put and touch, records the order of use.
 */
#include "ovrid_client/world/guild_cache.hpp"

#include <algorithm>
#include <utility>

namespace ovrid_client::world {

void GuildCache::put(std::uint32_t number, data::GuildInfo info) {
  if (!infos_.contains(number) && infos_.size() >= GUILD_CACHE_CAP) {
    const auto oldest = std::ranges::min_element(used_at_, {}, [](const auto& entry) { return entry.second; });
    // This erase must come first, because the key is read from the entry that the next line
    // destroys.
    infos_.erase(oldest->first);
    used_at_.erase(oldest);
  }
  infos_.insert_or_assign(number, std::move(info));
  used_at_.insert_or_assign(number, ++stamp_);
}

bool GuildCache::touch(std::uint32_t number) {
  const auto held = used_at_.find(number);
  if (held == used_at_.end()) return false;
  held->second = ++stamp_;
  return true;
}

}  // namespace ovrid_client::world

/*
 * Finds an account's room by a linear search, or makes one with the trade asker and crowd set so
 * far.
 */
#include "accounts.hpp"

#include <algorithm>

namespace ovrid_testserver {

CharacterRoom& Accounts::room(const std::string& account) {
  const auto found = std::ranges::find(rooms_, account, &std::pair<std::string, std::unique_ptr<CharacterRoom>>::first);
  if (found != rooms_.end()) return *found->second;
  // New rooms join at the back, so the front is the oldest.
  if (rooms_.size() >= MOST_ACCOUNTS) rooms_.erase(rooms_.begin());
  auto room = std::make_unique<CharacterRoom>(characters_);
  if (trade_asker_) room->ask_trade_on_entry(*trade_asker_);
  room->bring_crowd(crowd_);
  rooms_.emplace_back(account, std::move(room));
  return *rooms_.back().second;
}

}  // namespace ovrid_testserver

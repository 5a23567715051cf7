/*
 * Keeps running strikes in a vector; strike, expire and remove_owner are its only writers, and
 * time comes from the caller.
 */
#include "casts/merle_strikes.hpp"

#include <algorithm>

namespace ovrid_gui::casts {

void MerleStrikes::strike(ObjectId owner, ObjectId target, Instant now) {
  // Removing first keeps owners unique; erasing preserves the order of the remaining strikes.
  remove_owner(owner);
  entries_.push_back({now, owner, target});
}

bool MerleStrikes::is_striking(ObjectId owner) const {
  return std::ranges::any_of(entries_, [owner](const MerleStrike& entry) { return entry.owner == owner; });
}

void MerleStrikes::expire(Instant now) {
  using namespace std::chrono_literals;
  std::erase_if(entries_, [now](const MerleStrike& entry) { return age_at_least(entry.start, now, 500ms); });
}

void MerleStrikes::remove_owner(ObjectId owner) {
  std::erase_if(entries_, [owner](const MerleStrike& entry) { return entry.owner == owner; });
}

}  // namespace ovrid_gui::casts

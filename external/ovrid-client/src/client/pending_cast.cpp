/*
 * Decides whether a pending attack concerns a given skill or target, answers it at most once, and
 * remembers recent casts until they expire.
 */
#include "ovrid_client/client/pending_cast.hpp"

#include <algorithm>
#include <variant>

namespace ovrid_client::client {

// Plain and OnTarget attacks never match by skill; they are recognised by their target in hits.
bool PendingCast::matches(std::uint8_t skill) const {
  if (const auto* area = std::get_if<AttackSpec::CasterArea>(&spec.value)) return area->skill == skill;
  if (const auto* tile = std::get_if<AttackSpec::AtTile>(&spec.value)) return tile->skill == skill;
  return false;
}

bool PendingCast::hits(ObjectId target) const {
  if (const auto* plain = std::get_if<AttackSpec::Plain>(&spec.value)) return plain->target == target;
  if (const auto* on = std::get_if<AttackSpec::OnTarget>(&spec.value)) return on->target == target;
  // The target of an area cast counts only when the cast was aimed; otherwise the field is
  // ignored.
  if (const auto* area = std::get_if<AttackSpec::CasterArea>(&spec.value)) return area->aimed && area->target == target;
  return false;
}

void answer_pending_cast(std::optional<PendingCast>& slot, ReplyTo<std::uint16_t, AttackError> answer) {
  if (!slot) return;
  // Moving out of the optional leaves it engaged, hence the reset. The slot is emptied before the
  // answer goes out, so a second call finds nothing to answer.
  PendingCast cast = std::move(*slot);
  slot.reset();
  cast.reply.send(std::move(answer));
}

void RecentCasts::record(std::uint8_t skill, Clock::time_point expiry) { entries_.emplace_back(skill, expiry); }

// An entry whose expiry equals now is already gone.
void RecentCasts::drop_expired(Clock::time_point now) {
  std::erase_if(entries_, [now](const auto& entry) { return entry.second <= now; });
}

// Takes one entry, the earliest recorded, so two casts of the same skill can be taken twice.
bool RecentCasts::take(std::uint8_t skill, Clock::time_point now) {
  drop_expired(now);
  const auto found = std::ranges::find(entries_, skill, &std::pair<std::uint8_t, Clock::time_point>::first);
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

}  // namespace ovrid_client::client

/*
 * Keeps one timed record per fading entity; the start functions write it, mob_fade turns its age
 * into a visible share, and expire_fades removes it when it is no longer needed.
 */
#include "casts/fades.hpp"

#include <algorithm>

namespace ovrid_gui::casts {

bool start_fade_in(Fades& fades, ObjectId entity, Instant now) {
  const auto found = fades.find(entity);
  if (found == fades.end() || found->second.fading_in) return false;
  found->second = {true, now};
  return true;
}

void start_fade_out(Fades& fades, ObjectId entity, Instant now) { fades.insert_or_assign(entity, FadeRecord{false, now}); }

void expire_fades(Fades& fades, Instant now, ObjectId own, const std::function<bool(ObjectId)>& player_in_view) {
  using namespace std::chrono_literals;
  std::erase_if(fades, [&](const auto& entry) {
    const auto& [id, record] = entry;
    // The own character skips the view test but still expires by age below.
    if (id != own && !player_in_view(id)) return true;
    // A missing record means fully visible. A finished fade-in can therefore go at once, while a
    // fade-out record stays past its 0.6 s to hold the figure at 0.
    return record.fading_in ? age_at_least(record.start, now, 700ms) : age_at_least(record.start, now, 6s);
  });
}

float mob_fade(const Fades& fades, ObjectId entity, Instant now) {
  const auto found = fades.find(entity);
  if (found == fades.end()) return 1.0f;
  const float t = age_secs(found->second.start, now);
  // 0.35 s into a fade-in and 0.3 s into a fade-out both give 0.5.
  return found->second.fading_in ? std::min(t / 0.7f, 1.0f) : 1.0f - std::min(t / 0.6f, 1.0f);
}

}  // namespace ovrid_gui::casts

#pragma once
// Players fading into and out of the view: fading in shows the figure over 0.7 s, fading out
// hides it over 0.6 s.

#include <functional>
#include <map>

#include "vocab/instant.hpp"
#include "casts/place.hpp"

namespace ovrid_gui::casts {

using vocab::Instant;
using vocab::age;
using vocab::age_secs;
using vocab::age_at_least;
using vocab::age_secs_at_least;

struct FadeRecord {
  bool fading_in = false;
  Instant start;
  friend bool operator==(const FadeRecord&, const FadeRecord&) = default;
};

using Fades = std::map<ObjectId, FadeRecord>;

// Turns a fading-out record to fading in from `now`: true when it did; an entity without a
// record, or already fading in, is left alone.
bool start_fade_in(Fades& fades, ObjectId entity, Instant now);
// The entity starts fading out from `now`, with or without an earlier record.
void start_fade_out(Fades& fades, ObjectId entity, Instant now);
// Drops the records of entities that are neither the own character nor a player in view, fading
// in after 0.7 s and fading out after 6 whole seconds (both compared exactly).
void expire_fades(Fades& fades, Instant now, ObjectId own, const std::function<bool(ObjectId)>& player_in_view);
// How much of the figure shows, 0 to 1; fully without a record.
[[nodiscard]] float mob_fade(const Fades& fades, ObjectId entity, Instant now);

}  // namespace ovrid_gui::casts

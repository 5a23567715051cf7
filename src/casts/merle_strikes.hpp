#pragma once
// The pet merle's strikes: at most one running strike per owner, in strike order.

#include <vector>

#include "vocab/instant.hpp"
#include "casts/place.hpp"

namespace ovrid_gui::casts {

using vocab::Instant;
using vocab::age;
using vocab::age_secs;
using vocab::age_at_least;
using vocab::age_secs_at_least;

struct MerleStrike {
  Instant start;
  ObjectId owner = 0;  // the player whose merle strikes
  ObjectId target = 0;
  friend bool operator==(const MerleStrike&, const MerleStrike&) = default;
};

class MerleStrikes {
 public:
  // A new strike of an owner replaces its running one and goes to the end.
  void strike(ObjectId owner, ObjectId target, Instant now);
  [[nodiscard]] bool is_striking(ObjectId owner) const;
  // A strike lasts half a second, compared exactly.
  void expire(Instant now);
  void remove_owner(ObjectId owner);

  [[nodiscard]] const std::vector<MerleStrike>& entries() const { return entries_; }

 private:
  std::vector<MerleStrike> entries_;
};

}  // namespace ovrid_gui::casts

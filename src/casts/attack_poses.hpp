#pragma once
// The attack poses of monsters: when each one last attacked and whether with a skill, one record
// per monster, replaced by its next attack.

#include <cstdint>
#include <map>

#include "vocab/instant.hpp"
#include "casts/place.hpp"

namespace ovrid_gui::casts {

using vocab::Duration;
using vocab::Instant;
using vocab::age;
using vocab::age_secs;
using vocab::age_at_least;
using vocab::age_secs_at_least;

struct AttackPose {
  Instant start;
  std::uint8_t skill = 0;  // 1 when the attack came with a skill
  friend bool operator==(const AttackPose&, const AttackPose&) = default;
};

class AttackPoses {
 public:
  void record(ObjectId monster, Instant now, bool with_skill) {
    poses_.insert_or_assign(monster, AttackPose{now, static_cast<std::uint8_t>(with_skill ? 1 : 0)});
  }
  [[nodiscard]] const std::map<ObjectId, AttackPose>& poses() const { return poses_; }
  // Drops the poses `max_age` old or older, compared exactly.
  void expire(Instant now, Duration max_age) {
    std::erase_if(poses_, [&](const auto& entry) { return age_at_least(entry.second.start, now, max_age); });
  }

 private:
  std::map<ObjectId, AttackPose> poses_;
};

}  // namespace ovrid_gui::casts

#pragma once
// The running spell and skill effects and the nova charge timers of the world view. Data only:
// the event applier pushes, the world tick expires, the painters read.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "casts/cast_forms.hpp"
#include "vocab/instant.hpp"
#include "casts/place.hpp"

namespace ovrid_gui::casts {

using vocab::Instant;
using vocab::Duration;
using vocab::age;
using vocab::age_secs;
using vocab::age_at_least;
using vocab::age_secs_at_least;

struct Cast {
  Instant start;
  float angle = 0.0f;  // the caster's facing in screen axes (0 right, pi/2 down); 0 but for skills
  Place target;
  std::optional<TilePoint> cast_at;  // where the caster stood; skills only
  ObjectId caster = 0;
  std::uint8_t kind = 0;     // below CAST_KIND_COUNT
  std::uint8_t variant = 0;  // read only by the kinds whose length or drawing has forms

  // 0 at the start, 1 from the end of the effect's duration on.
  [[nodiscard]] float progress(Instant now) const;
  [[nodiscard]] std::chrono::milliseconds duration() const { return cast_duration(kind, variant); }

  friend bool operator==(const Cast&, const Cast&) = default;
};

// The nova charge of one entity.
struct ChargeTimer {
  Instant start;
  std::optional<Instant> release;
  std::uint8_t level = 0;  // as the server reports it

  // 12 s after its start, or 1 s after its release.
  [[nodiscard]] bool is_over(Instant now) const;

  friend bool operator==(const ChargeTimer&, const ChargeTimer&) = default;
};

// The skill that starts a nova charge instead of showing an effect.
inline constexpr std::uint8_t NOVA_CHARGE_SKILL = 58;

class Casts {
 public:
  // A flood of pushes must not make each frame slower without end: past this many running
  // effects the oldest is dropped.
  static constexpr std::size_t RUNNING_CAP = 256;

  // Skill 58 starts the caster's charge; any other skill first ends it, and a nova takes the
  // charge level it had as its variant. Then the skill's effect, when it has one.
  void push_skill(ObjectId caster, std::uint8_t skill, TilePoint cast_at, TilePoint heading, Place target,
                  Instant now);
  void push_arrival(ObjectId entity, Instant now);
  void push_shot(ObjectId shooter, Place target, Instant now);
  void push_level_up(ObjectId entity, Instant now);
  void push_item_effect(ObjectId entity, Instant now);

  // Sets the level of the entity's timer, starting one when it has none.
  void set_charge(ObjectId entity, std::uint8_t level, Instant now);
  void end_charge(ObjectId entity);
  // Releases a running charge once; nothing for none or one already released.
  void release_charge(ObjectId entity, Instant now);

  // Keeps the effects younger than their duration, in push order.
  void retain_running(Instant now);
  void expire_charges(Instant now);
  void expire(Instant now) {
    retain_running(now);
    expire_charges(now);
  }
  // The arrival of the own character on a map.
  void clear() {
    running_.clear();
    charges_.clear();
  }

  // Which way the entity's newest whirl faces: true while it points left on screen; none without
  // a running whirl.
  [[nodiscard]] std::optional<bool> whirl_facing(ObjectId entity, Instant now) const;

  [[nodiscard]] const std::vector<Cast>& running() const { return running_; }
  [[nodiscard]] const std::map<ObjectId, ChargeTimer>& charges() const { return charges_; }

 private:
  void append(Cast cast);

  std::vector<Cast> running_;  // push order, which is the painting order
  std::map<ObjectId, ChargeTimer> charges_;
};

}  // namespace ovrid_gui::casts

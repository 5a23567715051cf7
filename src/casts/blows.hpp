#pragma once
// The weapon swings and staff poses of players (the own character included), one record per
// entity, and how far along each one is for the weapon drawing.

#include <cstdint>
#include <map>
#include <optional>

#include "arts/look/look.hpp"
#include "vocab/instant.hpp"
#include "casts/place.hpp"
#include "items/weapons.hpp"

namespace ovrid_gui::casts {

using vocab::Instant;
using vocab::age;
using vocab::age_secs;
using vocab::age_at_least;
using vocab::age_secs_at_least;

using arts::AttackKind;

struct BlowRecord {
  Instant start;
  std::optional<TilePoint> aim;  // offset to the target in screen axes: first screen x, then screen y
  bool pose = false;             // a staff holder's skill pose rather than a swing
  friend bool operator==(const BlowRecord&, const BlowRecord&) = default;
};

struct BlowState {
  std::optional<TilePoint> aim;
  float progress = 0.0f;  // in [0, 1)
  bool pose = false;
  friend bool operator==(const BlowState&, const BlowState&) = default;
};

class Blows {
 public:
  void start(ObjectId entity, Instant now, std::optional<TilePoint> aim);
  void start_pose(ObjectId entity, Instant now);
  // Records end 0.45 s after their start, past the longest blow.
  void expire(Instant now);

  [[nodiscard]] const BlowRecord* find(ObjectId entity) const;
  [[nodiscard]] const std::map<ObjectId, BlowRecord>& records() const { return records_; }

 private:
  std::map<ObjectId, BlowRecord> records_;
};

// The running blow of the entity as a look of that attack kind shows it; none once it is over.
// A pose shows only on a staff (Up), for 400 ms; a swing lasts 450 ms for a bow, 360 ms otherwise.
[[nodiscard]] std::optional<BlowState> blow_progress(const Blows& blows, ObjectId entity, AttackKind kind,
                                                     Instant now);

// How high a staff is raised during its pose, 0 to 3.
[[nodiscard]] int pose_lift(AttackKind kind, const std::optional<BlowState>& state);

// What the two hands (right, the first; left, the second) make of a blow: 0 a weapon swung, 1 a staff raised, 2 a bow or crossbow
// shot, 255 nothing to show.
inline constexpr std::uint8_t NO_BLOW = 255;
[[nodiscard]] std::uint8_t weapon_blow_kind(const items::WeaponPair& weapons);

}  // namespace ovrid_gui::casts

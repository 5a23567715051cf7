/*
 * Keeps one swing or pose record per entity and turns its age into a progress fraction, from which
 * pose_lift takes a staff's height. A new start replaces the entity's running record, so a second
 * swing begins again from zero. blow_progress judges the end by itself, so a finished record shows
 * nothing even before expire removes it. weapon_blow_kind uses no records and picks a blow from
 * the held weapons alone.
 */
#include "casts/blows.hpp"

#include <chrono>
#include <cmath>

namespace ovrid_gui::casts {
namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t BOW_GROUP = 4;
constexpr std::uint8_t STAFF_GROUP = 5;

// None for an empty hand, a bow-group item or a group above 5, so that the caller can fall back to
// the other hand.
std::optional<std::uint8_t> hand_blow(const std::optional<ovrid_client::proto::msg::ItemCode>& hand) {
  if (!hand) return std::nullopt;
  if (hand->group < BOW_GROUP) return 0;
  if (hand->group == STAFF_GROUP) return 1;
  return std::nullopt;
}

}  // namespace

void Blows::start(ObjectId entity, Instant now, std::optional<TilePoint> aim) {
  records_.insert_or_assign(entity, BlowRecord{now, aim, false});
}

void Blows::start_pose(ObjectId entity, Instant now) {
  records_.insert_or_assign(entity, BlowRecord{now, std::nullopt, true});
}

void Blows::expire(Instant now) {
  std::erase_if(records_, [now](const auto& entry) { return age_at_least(entry.second.start, now, 450ms); });
}

const BlowRecord* Blows::find(ObjectId entity) const {
  const auto found = records_.find(entity);
  return found == records_.end() ? nullptr : &found->second;
}

std::optional<BlowState> blow_progress(const Blows& blows, ObjectId entity, AttackKind kind, Instant now) {
  const BlowRecord* record = blows.find(entity);
  if (!record) return std::nullopt;
  // Only this direction is barred: a swing record seen with kind Up still plays, for 360 ms.
  if (record->pose && kind != AttackKind::Up) return std::nullopt;
  const std::chrono::nanoseconds duration = record->pose ? 400ms : kind == AttackKind::Shoot ? 450ms : 360ms;
  const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(age(record->start, now));
  if (elapsed >= duration) return std::nullopt;
  return BlowState{record->aim, static_cast<float>(elapsed.count()) / static_cast<float>(duration.count()),
                   record->pose};
}

int pose_lift(AttackKind kind, const std::optional<BlowState>& state) {
  if (kind != AttackKind::Up || !state || !state->pose) return 0;
  const float p = state->progress;
  // Rises fast and slows near the top: p = 0.1 gives rest 0.5 and 3 * 0.75 = 2.25, drawn as 2.
  if (p < 0.2f) {
    const float rest = 1.0f - p / 0.2f;
    return static_cast<int>(std::round(3.0f * (1.0f - rest * rest)));
  }
  if (p < 0.7f) return 3;
  // Sinks evenly from 3 to 0: p = 0.9 gives a lift of 1.
  return static_cast<int>(std::round(3.0f * (1.0f - (p - 0.7f) / 0.3f)));
}

std::uint8_t weapon_blow_kind(const items::WeaponPair& weapons) {
  const auto& first = weapons.right;
  const auto& second = weapons.left;
  // A bow shoots only from the second hand, a crossbow only from the first.
  if (second && items::is_bow(*second)) return 2;
  if (first && items::is_crossbow(*first)) return 2;
  // The first hand wins; the second counts only when the first gives no blow.
  if (const auto kind = hand_blow(first)) return *kind;
  if (second) return hand_blow(second).value_or(NO_BLOW);
  return NO_BLOW;
}

}  // namespace ovrid_gui::casts

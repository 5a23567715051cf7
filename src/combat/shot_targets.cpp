/*
 * Picks what a shot hits. Each public function builds a Scan from the shooter's point and
 * direction, offers it the entities that shooter may hit, and takes the result: the best hit or a
 * point straight ahead. Scan keeps only the best candidate so far, so the order of offers decides
 * between equally near ones.
 */
#include "combat/shot_targets.hpp"

#include <cmath>

#include "combat/directions.hpp"
#include "combat/cone.hpp"

namespace ovrid_gui::combat {
namespace {

using ovrid_client::world::Monster;
using ovrid_client::world::Player;

constexpr float RANGE = 9.0f;
constexpr float MISS_DISTANCE = 9.0f;

// Diagonal steps are 1.41 tiles long, so they are scaled: direction 2, step (1, -1), becomes about
// (0.71, -0.71). The cone test needs a unit vector for its cosine to hold.
TilePoint unit_of(std::uint8_t direction) {
  const Step step = direction_step(direction);
  const float dx = static_cast<float>(step.dx);
  const float dy = static_cast<float>(step.dy);
  float length = std::hypot(dx, dy);
  if (length == 0.0f) length = 1.0f;
  return {dx / length, dy / length};
}

// The candidates in scan order; the first fitting one holds unless a later one is strictly nearer.
class Scan {
 public:
  Scan(TilePoint from, std::uint8_t direction) : cone_{from, unit_of(direction), RANGE} {}

  void offer(ObjectId id, TilePoint at) { best_ = combat::nearer(best_, combat::in_cone(cone_, id, at)); }
  void offer_motion(ObjectId id, const view::Motions& motions) {
    best_ = combat::nearest_in_cone(motions, cone_, best_, id);
  }
  void offer_own(const OwnCandidate& own) {
    // An unusable own character is skipped here, so callers can offer it without checking.
    if (own.usable) offer(own.id, own.at);
  }

  [[nodiscard]] ShotTarget result() const {
    if (best_) return {true, best_->id, best_->at};
    // A miss still gives a landing point: from (10, 10) in direction 3, step (1, 0), it is (19,
    // 10).
    return {false, 0, {cone_.apex.x + MISS_DISTANCE * cone_.facing.x, cone_.apex.y + MISS_DISTANCE * cone_.facing.y}};
  }

 private:
  combat::Cone cone_;
  std::optional<combat::ConeHit> best_;
};

void offer_hostile_monsters(Scan& scan, std::span<const Monster> monsters, const view::Motions& motions) {
  for (const Monster& monster : monsters) {
    // NPCs and summoned creatures are left out before any distance is measured, so they never
    // shield a monster behind them.
    if (!monster.is_npc && !is_summoned(monster)) scan.offer_motion(monster.id, motions);
  }
}

}  // namespace

bool is_summoned(const Monster& monster) {
  // All three conditions are needed: an empty owner name counts as not summoned.
  return monster.from_summons && monster.owner && !monster.owner->empty();
}

ShotTarget shot_target_for_summon(TilePoint from, std::uint8_t direction, std::span<const Monster> monsters,
                                  const view::Motions& motions) {
  Scan scan(from, direction);
  offer_hostile_monsters(scan, monsters, motions);
  return scan.result();
}

ShotTarget shot_target_for_monster(TilePoint from, std::uint8_t direction, const OwnCandidate& own,
                                   std::span<const Monster> monsters, std::span<const Player> players,
                                   const view::Motions& motions) {
  Scan scan(from, direction);
  for (const Monster& monster : monsters) {
    if (is_summoned(monster)) scan.offer_motion(monster.id, motions);
  }
  for (const Player& player : players) scan.offer_motion(player.id, motions);
  // Offered last, so a player or summoned creature at exactly the same distance is hit instead.
  scan.offer_own(own);
  return scan.result();
}

ShotTarget shot_target_for_player(TilePoint from, std::uint8_t direction, const OwnCandidate& own,
                                  std::span<const Monster> monsters, std::span<const Player> players,
                                  ObjectId shooter, const view::Motions& motions) {
  Scan scan(from, direction);
  offer_hostile_monsters(scan, monsters, motions);
  for (const Player& player : players) {
    // The shooter is skipped by id; the own character, offered below, is not compared with it, but
    // at the cone's apex its distance of 0 fails the half-tile minimum.
    if (player.id != shooter) scan.offer_motion(player.id, motions);
  }
  scan.offer_own(own);
  return scan.result();
}

}  // namespace ovrid_gui::combat

#include "combat/shot_targets.hpp"

#include <cmath>

#include "combat/directions.hpp"

namespace ovrid_gui::combat {
namespace {

using ovrid_client::world::Monster;
using ovrid_client::world::Player;

constexpr float NEAREST = 0.5f;  // exclusive
constexpr float FARTHEST = 9.5f;
constexpr float CONE_COSINE = 0.8f;
constexpr float MISS_DISTANCE = 9.0f;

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
  Scan(TilePoint from, std::uint8_t direction) : from_(from), unit_(unit_of(direction)) {}

  void offer(ObjectId id, TilePoint at) {
    const float vx = at.x - from_.x;
    const float vy = at.y - from_.y;
    const float dist = std::hypot(vx, vy);
    if (!(dist > NEAREST && dist <= FARTHEST)) return;
    if (vx * unit_.x + vy * unit_.y < CONE_COSINE * dist) return;
    if (best_.found && !(dist < best_dist_)) return;
    best_ = {true, id, at};
    best_dist_ = dist;
  }
  void offer_motion(ObjectId id, const world::Motions& motions) {
    if (const world::Motion* motion = world::find_motion(motions, id)) offer(id, motion->point);
  }
  void offer_own(const OwnCandidate& own) {
    if (own.usable) offer(own.id, own.at);
  }

  [[nodiscard]] ShotTarget result() const {
    if (best_.found) return best_;
    return {false, 0, {from_.x + MISS_DISTANCE * unit_.x, from_.y + MISS_DISTANCE * unit_.y}};
  }

 private:
  TilePoint from_;
  TilePoint unit_;
  ShotTarget best_;
  float best_dist_ = 0.0f;
};

void offer_hostile_monsters(Scan& scan, std::span<const Monster> monsters, const world::Motions& motions) {
  for (const Monster& monster : monsters) {
    if (!monster.is_npc && !is_summoned(monster)) scan.offer_motion(monster.id, motions);
  }
}

}  // namespace

bool is_summoned(const Monster& monster) {
  return monster.from_summons && monster.owner && !monster.owner->empty();
}

ShotTarget shot_target_for_summon(TilePoint from, std::uint8_t direction, std::span<const Monster> monsters,
                                  const world::Motions& motions) {
  Scan scan(from, direction);
  offer_hostile_monsters(scan, monsters, motions);
  return scan.result();
}

ShotTarget shot_target_for_monster(TilePoint from, std::uint8_t direction, const OwnCandidate& own,
                                   std::span<const Monster> monsters, std::span<const Player> players,
                                   const world::Motions& motions) {
  Scan scan(from, direction);
  for (const Monster& monster : monsters) {
    if (is_summoned(monster)) scan.offer_motion(monster.id, motions);
  }
  for (const Player& player : players) scan.offer_motion(player.id, motions);
  scan.offer_own(own);
  return scan.result();
}

ShotTarget shot_target_for_player(TilePoint from, std::uint8_t direction, const OwnCandidate& own,
                                  std::span<const Monster> monsters, std::span<const Player> players,
                                  ObjectId shooter, const world::Motions& motions) {
  Scan scan(from, direction);
  offer_hostile_monsters(scan, monsters, motions);
  for (const Player& player : players) {
    if (player.id != shooter) scan.offer_motion(player.id, motions);
  }
  scan.offer_own(own);
  return scan.result();
}

}  // namespace ovrid_gui::combat

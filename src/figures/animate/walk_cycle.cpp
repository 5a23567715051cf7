/*
 * Runs the own character's walk cycle and queues a footstep when the phase passes one of two
 * marks. It reads the drawn point and the tile that animate_figures leaves behind, so it belongs
 * after that call in a frame.
 */
#include "figures/animate/walk_cycle.hpp"

#include <cmath>

#include "footsteps/footstep.hpp"
#include "ovrid_client/region/saturating.hpp"

namespace ovrid_gui::figures::animate {
namespace {

constexpr std::uint8_t LEFT_HAND_SLOT = 1;
constexpr std::uint8_t WINGS_SLOT = 7;
constexpr std::uint8_t PET_SLOT = 8;
constexpr std::uint8_t SAFE_ATTRIBUTE = 1;

// Whether the unwrapped phase passed `mark` (plus a whole number of cycles) from p0 to p1.
bool passed(float p0, float p1, float mark) {
  // With a cycle of 6 and a mark of 1.5, going from 5.8 to 7.6 lifts the floor from 0 to 1, so the
  // mark at 7.5 counts as passed.
  return std::floor((p1 - mark) / WALK_CYCLE) > std::floor((p0 - mark) / WALK_CYCLE);
}

// Rounded half away from zero, clamped to the map.
std::uint8_t tile_under(float v) { return ovrid_client::region::saturating_round<std::uint8_t>(v); }

std::optional<ovrid_client::proto::msg::ItemCode> item_in(const ovrid_client::world::Inventory& inventory, std::uint8_t slot) {
  const auto found = inventory.find(slot);
  if (found == inventory.end()) return std::nullopt;
  return found->second.code();
}

}  // namespace

bool advance_walk_phase(WalkPhase& walk, bool moving, float dt) {
  if (!moving) {
    walk.idle += dt;
    // A shorter halt keeps the phase, so the walk resumes mid-step.
    if (walk.idle >= WALK_RESTART_IDLE) walk.phase = 0.0f;
    return false;
  }
  walk.idle = 0.0f;
  const float p0 = walk.phase;
  const float p1 = dt * WALK_PHASE_SPEED + p0;
  walk.phase = std::fmod(p1, WALK_CYCLE);
  // Tested on the unwrapped p1, since the wrapped phase would hide a mark crossed at the wrap.
  // Passing both marks in one call still gives a single footstep.
  return passed(p0, p1, 1.5f) || passed(p0, p1, 4.5f);
}

void walk_cycle(AnimationState& state, std::optional<TilePoint> own_point,
                const ovrid_client::client::ClientState& snapshot, const ovrid_client::terrain::TerrainGrid* terrain,
                const footsteps::Grids& grounds, float dt, std::vector<sound::QueuedSound>& footsteps) {
  if (!snapshot.own_character || !own_point) return;
  const bool moving = own_point->x != static_cast<float>(state.own_tile_x) ||
                      own_point->y != static_cast<float>(state.own_tile_y);
  if (!advance_walk_phase(state.walk, moving, dt)) return;

  const std::uint8_t x = tile_under(own_point->x);
  const std::uint8_t y = tile_under(own_point->y);
  const bool safe = terrain && terrain->attribute(x, y) == SAFE_ATTRIBUTE;
  const auto& inventory = snapshot.inventory;
  // The phase has already advanced, so a false flag silences this step without stalling the cycle.
  if (!footsteps::ride_flag(item_in(inventory, LEFT_HAND_SLOT), inventory.contains(WINGS_SLOT),
                            item_in(inventory, PET_SLOT), safe)) {
    return;
  }
  footsteps.push_back(
      {std::string(footsteps::footstep_sound(grounds, snapshot.own_character->map, x, y, safe)), 1.0f});
}

}  // namespace ovrid_gui::figures::animate

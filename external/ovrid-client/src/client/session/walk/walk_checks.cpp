/*
 * Decides whether a walk, teleport, gate move or pick-up may go ahead, and prepares the packets
 * and pauses of a walk. The checks only read the world and the terrain. Their first failing test
 * picks the error, so the order of tests decides which reason the caller sees when several apply.
 * begin_walk checks the steps and cuts them into packets; send_walk then takes the packets from
 * the front and draws a pause with each one.
 */
#include "ovrid_client/client/walk_checks.hpp"

#include <algorithm>

namespace ovrid_client::client {

// Walks the steps over the grid and stops at the first one that cannot be taken. The start tile
// itself is not tested, only the tiles entered. The index in the error counts from zero in the
// steps given here, so a taken-over step that begin_walk put in front is number 0.
std::expected<void, WalkError> check_walk_steps(const terrain::TerrainGrid* grid, region::TilePos start,
                                                std::span<const region::Direction> steps) {
  if (steps.empty()) return std::unexpected(WalkError{WalkError::NoSteps});
  if (!grid) return std::unexpected(WalkError::no_terrain(start.map()));
  region::Tile at = start.tile();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::optional<region::Tile> entered = region::step_from(at, steps[i]);
    // With no tile to enter, the error names the tile stood on; for an unwalkable tile it names
    // that tile instead.
    if (!entered) return std::unexpected(WalkError::blocked(i, at.x, at.y));
    if (!grid->walkable(*entered)) return std::unexpected(WalkError::blocked(i, entered->x, entered->y));
    at = *entered;
  }
  return {};
}

std::deque<std::vector<region::Direction>> cut_into_packets(std::span<const region::Direction> steps,
                                                            std::uint64_t packet_steps) {
  // A size of zero is raised to one, or the loop below would never advance. Seven steps at size 3
  // give packets of 3, 3 and 1; no steps give no packets, which send_walk takes as the end of the
  // walk.
  const std::size_t size = static_cast<std::size_t>(std::max<std::uint64_t>(packet_steps, 1));
  std::deque<std::vector<region::Direction>> packets;
  for (std::size_t from = 0; from < steps.size(); from += size) {
    const auto part = steps.subspan(from, std::min(size, steps.size() - from));
    packets.emplace_back(part.begin(), part.end());
  }
  return packets;
}

// Zero turns pauses off and one pauses every time. For 4 the threshold is 2^62, so about a quarter
// of the 64-bit draws fall below it and get a pause.
std::chrono::milliseconds random_pause(std::mt19937_64& random, std::uint32_t pause_one_in, MillisRange pause_ms) {
  if (pause_one_in == 0) return std::chrono::milliseconds::zero();
  if (pause_one_in > 1) {
    // (1 / n) · 2^64 only fits below 2^64 from n = 2 up, which is why n = 1 skips the draw.
    const auto threshold = static_cast<std::uint64_t>(1.0 / pause_one_in * 18446744073709551616.0);
    if (random() >= threshold) return std::chrono::milliseconds::zero();
  }
  if (pause_ms.empty()) return std::chrono::milliseconds::zero();
  // Both ends of the range can be drawn. The distribution needs start not above end, so empty
  // ranges have to be gone by now.
  std::uniform_int_distribution<std::uint64_t> length{pause_ms.start, pause_ms.end};
  // Held where it still fits the clock's durations, which the walk adds it to.
  constexpr auto longest = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::duration::max()).count());
  return std::chrono::milliseconds{static_cast<std::chrono::milliseconds::rep>(std::min(length(random), longest))};
}

namespace {

bool walking(const SessionState::InWorld& world) { return world.walk.has_value(); }

region::TilePos own_tile(const world::World& world) { return {world.own.map, world.own.x, world.own.y}; }

}  // namespace

std::expected<void, TeleportError> check_teleport_target(const SessionState::InWorld& world,
                                                         const terrain::TerrainGrid* grid, std::uint8_t x,
                                                         std::uint8_t y) {
  const world::World& w = *world.world;
  if (!w.own.alive) return std::unexpected(TeleportError{TeleportError::Dead});
  if (std::ranges::find(w.learned_skills, TELEPORT_SKILL) == w.learned_skills.end()) {
    return std::unexpected(TeleportError{TeleportError::NotLearned});
  }
  if (w.counters.mp < TELEPORT_MANA) return std::unexpected(TeleportError{TeleportError::NotEnoughMp});
  // One move at a time: a teleport or gate move awaiting its answer, or a running walk, blocks a
  // new teleport.
  if (world.pending.pending_teleport.armed() || world.pending.pending_gate_move.armed() || walking(world)) {
    return std::unexpected(TeleportError{TeleportError::MovePending});
  }
  const region::TilePos from = own_tile(w);
  // Worked out ahead of the terrain test so that a missing grid can still tell a target too far
  // away from one that cannot be confirmed as standable.
  const bool in_reach = region::within_circle(from, region::TilePos{w.own.map, x, y}, TELEPORT_REACH);
  if (!grid) return std::unexpected(TeleportError{in_reach ? TeleportError::NotStandable : TeleportError::TooFar});
  // This looks at the tile the character stands on, not at the target, and it wins over a target
  // out of reach.
  if (grid->safe_zone(from.tile())) return std::unexpected(TeleportError{TeleportError::InSafeZone});
  if (!in_reach) return std::unexpected(TeleportError{TeleportError::TooFar});
  if (!grid->walkable(region::Tile{x, y})) return std::unexpected(TeleportError{TeleportError::NotStandable});
  return {};
}

std::expected<void, MoveGateError> check_gate_move(const SessionState::InWorld& world) {
  if (!world.world->own.alive) return std::unexpected(MoveGateError{MoveGateError::Dead});
  if (walking(world)) return std::unexpected(MoveGateError{MoveGateError::Walking});
  // A pending teleport is reported as GateMovePending too.
  if (world.pending.pending_gate_move.armed() || world.pending.pending_teleport.armed()) {
    return std::unexpected(MoveGateError{MoveGateError::GateMovePending});
  }
  return {};
}

std::expected<void, PickUpError> check_pick_up(const SessionState::InWorld& world, ObjectId item) {
  const world::World& w = *world.world;
  if (!w.own.alive) return std::unexpected(PickUpError{PickUpError::Dead});
  if (walking(world)) return std::unexpected(PickUpError{PickUpError::Walking});
  // Only another pick-up blocks this one; a pending teleport or gate move is not looked at.
  if (world.pending.pending_pick_up.armed()) return std::unexpected(PickUpError{PickUpError::PickUpPending});
  const auto found = w.ground_items.find(item);
  if (found == w.ground_items.end()) return std::unexpected(PickUpError{PickUpError::NothingThere});
  const world::GroundItem& ground = found->second;
  const auto distance = region::tile_distance(own_tile(w), region::TilePos{ground.map, ground.x, ground.y});
  // An empty distance counts as too far, and the optional must be tested before it is read.
  if (!distance || *distance > PICK_UP_REACH) return std::unexpected(PickUpError{PickUpError::TooFar});
  return {};
}

}  // namespace ovrid_client::client

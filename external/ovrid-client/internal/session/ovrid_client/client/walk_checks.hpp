#pragma once
// The checks of the movement commands and the pieces of a walk that need no connection: step
// checks against the terrain, the cut into packets, the random pause after a packet, and the
// world tests of teleport, gate moves and pick-ups.

#include <chrono>
#include <cstdint>
#include <deque>
#include <expected>
#include <random>
#include <span>
#include <vector>

#include "ovrid_client/client/config.hpp"
#include "ovrid_client/client/movement_errors.hpp"
#include "ovrid_client/client/session_state.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/region/direction.hpp"
#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/terrain/grid.hpp"

namespace ovrid_client::client {

inline constexpr std::uint8_t TELEPORT_SKILL = 6;
inline constexpr std::uint16_t TELEPORT_MANA = 30;
inline constexpr std::uint8_t TELEPORT_REACH = 8;
// Ground items farther than this (tile distance) cannot be picked up.
inline constexpr std::uint8_t PICK_UP_REACH = 1;

// Walks the steps from `start` over `grid` (null: the map has none). A step that would leave the
// grid is blocked at the tile it starts from; one onto an attribute of 2 or more at that tile.
[[nodiscard]] std::expected<void, WalkError> check_walk_steps(const terrain::TerrainGrid* grid, region::TilePos start,
                                                              std::span<const region::Direction> steps);

// The steps in order, `packet_steps` to a packet (at least one), the last holding the rest.
[[nodiscard]] std::deque<std::vector<region::Direction>> cut_into_packets(std::span<const region::Direction> steps,
                                                                          std::uint64_t packet_steps);

// The pause after a packet: on average after one packet in `pause_one_in` (0 never, 1 always),
// lasting a uniform draw from `pause_ms`, both ends included.
[[nodiscard]] std::chrono::milliseconds random_pause(std::mt19937_64& random, std::uint32_t pause_one_in,
                                                     MillisRange pause_ms);

// The teleport to (x, y) of the current map; `grid` is that map's, null when it has none, and
// then no target can be accepted.
[[nodiscard]] std::expected<void, TeleportError> check_teleport_target(const SessionState::InWorld& world,
                                                                       const terrain::TerrainGrid* grid,
                                                                       std::uint8_t x, std::uint8_t y);

[[nodiscard]] std::expected<void, MoveGateError> check_gate_move(const SessionState::InWorld& world);

[[nodiscard]] std::expected<void, PickUpError> check_pick_up(const SessionState::InWorld& world, ObjectId item);

}  // namespace ovrid_client::client

#pragma once
// The walk in progress: the packets still to send, the packet being walked and the waiters of the
// walk and of halts. It lives with the world state; only the session loop touches it.

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "ovrid_client/client/replies.hpp"
#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/region/walk_path.hpp"

namespace ovrid_client::client {

struct WalkState {
  using Clock = std::chrono::steady_clock;

  std::deque<std::vector<std::uint8_t>> packets;  // still to send, each at most packet_steps long
  std::vector<HaltReply> halt_waiters;            // answered when the character stands
  std::optional<region::WalkPath> current;        // the packet sent last
  Clock::time_point next_due{};                   // when the next packet step runs
  Clock::duration pause{};                        // added after the packet sent last
  Clock::duration carry{};                        // how far the next packet's path starts before it is sent
  ReplySender<region::TilePos, WalkError> reply;
  std::uint64_t step_ms = 0;
  bool held = false;  // a halt dropped packets not yet sent
};

}  // namespace ovrid_client::client

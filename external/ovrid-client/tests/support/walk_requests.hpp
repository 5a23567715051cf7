#pragma once
// What the client sends while it moves: walk packets, teleport, gate and pick-up requests, and
// the facing request it writes when idle. Readers give the fields tests look at.

#include <cstdint>
#include <optional>
#include <vector>

#include "client_requests.hpp"
#include "ovrid_client/object_id.hpp"

namespace ovrid_client::test::script {

// The walk request (C1 D7) as the server reads it: start tile and directions 0..7.
struct WalkRequest {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::vector<std::uint8_t> steps;
  friend bool operator==(const WalkRequest&, const WalkRequest&) = default;
};
[[nodiscard]] std::optional<WalkRequest> read_walk(const ClientFrame& frame);

// Any walk packet; with fields, exactly that one.
[[nodiscard]] Request walk_packet();
[[nodiscard]] Request walk_packet(const WalkRequest& wanted);
[[nodiscard]] Request teleport_request(std::uint8_t x, std::uint8_t y);
[[nodiscard]] Request gate_move_request(std::uint8_t gate);
[[nodiscard]] Request pick_up_request(ObjectId item);
// The facing request the session writes as its keep-alive after a quiet spell in the world.
[[nodiscard]] Request idle_face();

}  // namespace ovrid_client::test::script

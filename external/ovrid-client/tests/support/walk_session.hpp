#pragma once
// Sessions for the movement tests: a server that lets the idle facing request pass in the
// background, a configuration with short steps, and the walk packets a server received.

#include <chrono>
#include <cstdint>
#include <vector>

#include "ovrid_client/client/config.hpp"
#include "scripted_server.hpp"
#include "walk_requests.hpp"
#include "world_session.hpp"

namespace ovrid_client::test {

inline constexpr std::uint64_t WALK_STEP_MS = 50;

// Keep-alives and the idle facing request may come at any time while the character moves.
[[nodiscard]] ScriptedServer::Options moving_server_options();

// world_config with WALK_STEP_MS, packets of 4 steps and no pauses between them.
[[nodiscard]] client::ClientConfig walk_config(std::uint16_t port, const WorldStart& start = {});

// The walk packets among the frames the server received, in order.
[[nodiscard]] std::vector<script::WalkRequest> walk_packets_received(const ScriptedServer& server);

// The time between two instants in whole milliseconds.
[[nodiscard]] inline long millis_between(std::chrono::steady_clock::time_point from,
                                         std::chrono::steady_clock::time_point to) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
}

}  // namespace ovrid_client::test

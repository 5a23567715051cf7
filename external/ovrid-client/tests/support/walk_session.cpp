/*
 * Prepares server and client for movement tests and picks the walk packets out of what the server
 * received.
 */
#include "walk_session.hpp"

namespace ovrid_client::test {

ScriptedServer::Options moving_server_options() {
  ScriptedServer::Options options;
  options.background = {script::keepalive(), script::idle_face()};
  return options;
}

client::ClientConfig walk_config(std::uint16_t port, const WorldStart& start) {
  client::ClientConfig config = world_config(port, start);
  config.step_ms = WALK_STEP_MS;
  config.packet_steps = 4;
  config.pause_one_in = 0;
  return config;
}

std::vector<script::WalkRequest> walk_packets_received(const ScriptedServer& server) {
  std::vector<script::WalkRequest> packets;
  for (const Received& received : server.received()) {
    // A frame that read_walk cannot decode is skipped, a malformed walk packet included, so it
    // does not show up in the result.
    if (auto walk = script::read_walk(received.frame)) packets.push_back(std::move(*walk));
  }
  return packets;
}

}  // namespace ovrid_client::test

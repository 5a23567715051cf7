#pragma once
// The channel ends and shared records a Client is built over. start_client makes them; tests
// that play the session's side make their own and keep the other ends.

#include <chrono>
#include <memory>

#include "ovrid_client/client/channels.hpp"
#include "ovrid_client/client/client.hpp"
#include "ovrid_client/client/clock.hpp"
#include "ovrid_client/client/halt.hpp"
#include "ovrid_client/client/latency.hpp"
#include "ovrid_client/terrain/cache.hpp"

namespace ovrid_client::client {

struct ClientParts {
  CommandSender commands;
  SnapshotReceiver snapshots;
  EventSender events;
  std::shared_ptr<terrain::TerrainCache> terrain;
  std::shared_ptr<HaltCount> halt_count;
  std::shared_ptr<LatencyMark> latency;
  std::chrono::milliseconds update_answer_limit = UPDATE_ANSWER_LIMIT;
  // The clock the latency record is read by; the steady one when none is given.
  std::shared_ptr<ClientClock> clock{};
};

}  // namespace ovrid_client::client

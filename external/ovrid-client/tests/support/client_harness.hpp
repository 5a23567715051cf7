#pragma once
// A Client built over raw channels, with the ends the runner would hold kept for the test: the
// test plays the session's side (takes commands, answers them, publishes snapshots and events).

#include <chrono>
#include <memory>
#include <optional>

#include "ovrid_client/client/client.hpp"
#include "ovrid_client/client/client_parts.hpp"
#include "ovrid_client/client/clock.hpp"

namespace ovrid_client::test {

struct SessionSide {
  client::CommandReceiver commands;
  client::SnapshotSender state;
  client::EventSender events;
  std::shared_ptr<client::HaltCount> halt_count;
  std::shared_ptr<client::LatencyMark> latency;
  // Empty at the start: the test inserts the grids its maps need.
  std::shared_ptr<terrain::TerrainCache> terrain;
  std::shared_ptr<client::Client> client;

  // Replaces the snapshot with a default one of `status`.
  void publish(client::ClientStatus status);
  // Ends the client as a runner does: the Stopped snapshot, then the command queue closed.
  void stop(std::optional<client::ClientStopReason> reason = std::nullopt);
  // The next queued command, if any, without waiting.
  [[nodiscard]] std::optional<client::ClientCommand> take_command();
};

// The snapshot starts at Connecting; `update_limit` replaces the handle's limit on update answers,
// which runs on `clock` (the steady clock when none is given).
[[nodiscard]] SessionSide make_session_side(std::chrono::milliseconds update_limit = client::UPDATE_ANSWER_LIMIT,
                                            std::shared_ptr<client::ClientClock> clock = nullptr);

}  // namespace ovrid_client::test

/*
 * Checks a configuration, builds the queues and shared objects that join a Client handle to its
 * runner, and starts the runner as a detached coroutine. Commands go from the handle to the runner
 * through a bounded queue; state snapshots and events come back through a watch and an event
 * sender. Both ends are also given the terrain, clock, halt count and latency mark. A bad
 * configuration is returned as an error before any of this is built or spawned.
 */
#include <memory>
#include <utility>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/strand.hpp>

#include "ovrid_client/client/client.hpp"
#include "ovrid_client/client/client_parts.hpp"
#include "ovrid_client/client/runner.hpp"
#include "ovrid_client/client/test_start.hpp"

namespace ovrid_client::client {

std::expected<std::shared_ptr<Client>, ClientError> start_client(ClientConfig config, asio::any_io_executor executor) {
  return start_client_tuned(std::move(config), std::move(executor), EngineTuning{});
}

std::expected<std::shared_ptr<Client>, ClientError> start_client_tuned(ClientConfig config,
                                                                       asio::any_io_executor executor,
                                                                       EngineTuning tuning) {
  if (auto checked = config.validate(); !checked) {
    return std::unexpected(ClientError::bad_config(std::move(checked.error())));
  }

  auto [command_sender, command_receiver] = sync::make_bounded_queue<ClientCommand>(COMMAND_CAPACITY);
  auto [state_sender, state_receiver] =
      sync::make_watch<Snapshot>(std::make_shared<const ClientState>(ClientState::with_status(ClientStatus::Connecting{})));
  // Receivers exist only through Client::subscribe_events.
  EventSender runner_events{EVENT_CAPACITY};
  // Copied before runner_events is moved into the runner's start data, so that the handle and the
  // runner each hold a sender.
  EventSender handle_events = runner_events;

  auto terrain = config.terrain_provider ? terrain::TerrainCache::from_provider(*config.terrain_provider)
                                         : terrain::TerrainCache::from_folder(config.data_path);
  auto monsters = config.monster_table;
  // A table supplied in the configuration is used as it is. Otherwise one is loaded from the data
  // path, and it comes out empty when Monster.txt cannot be read.
  if (!monsters) {
    monsters = std::make_shared<const data::MonsterTable>(data::load_monster_table(config.data_path));
  }
  auto clock = tuning.clock ? std::move(tuning.clock) : steady_client_clock();
  auto halt_count = std::make_shared<HaltCount>(0);
  auto latency = std::make_shared<LatencyMark>();

  auto client = std::make_shared<Client>(ClientParts{
      .commands = std::move(command_sender),
      .snapshots = std::move(state_receiver),
      .events = std::move(handle_events),
      .terrain = terrain,
      .halt_count = halt_count,
      .latency = latency,
      .clock = clock,
  });

  // The configuration is moved only here because the terrain and monster steps above still read
  // its data path.
  RunnerStart start{
      .config = std::move(config),
      .terrain = std::move(terrain),
      .monsters = std::move(monsters),
      .halt_count = std::move(halt_count),
      .latency = std::move(latency),
      .state_watch = std::move(state_sender),
      .events = std::move(runner_events),
      .commands = std::move(command_receiver),
      .timings = tuning.timings,
      .seed = tuning.seed,
      .clock = std::move(clock),
  };
  // The reader and the session of a connection share the runner's strand.
  asio::co_spawn(asio::make_strand(executor), runner::run(std::move(start)), asio::detached);
  // Nothing waits for the runner and its result is discarded, so a returned client does not mean
  // that a connection exists.
  return client;
}

}  // namespace ovrid_client::client

/*
 * Builds a Client together with the far ends of its channels, so that a test can stand in for the
 * runner. Commands flow from the client into the queue that take_command empties, while snapshots
 * and events flow back from the SessionSide. The halt count, latency mark and terrain cache are
 * single objects held by both ends, so a change on one side shows on the other.
 */
#include "client_harness.hpp"

#include <utility>

namespace ovrid_client::test {

using namespace client;

SessionSide make_session_side(std::chrono::milliseconds update_limit, std::shared_ptr<ClientClock> clock) {
  auto [command_sender, command_receiver] = sync::make_bounded_queue<ClientCommand>(COMMAND_CAPACITY);
  auto [state_sender, state_receiver] =
      sync::make_watch<Snapshot>(std::make_shared<const ClientState>(ClientState::with_status(ClientStatus::Connecting{})));
  EventSender events{EVENT_CAPACITY};
  auto halt_count = std::make_shared<HaltCount>(0);
  auto latency = std::make_shared<LatencyMark>();
  auto terrain = terrain::TerrainCache::from_folder("no-such-data-folder");
  // The shared pointers are copied here and moved only into the SessionSide below; moving them
  // here would leave the test's side empty.
  auto handle = std::make_shared<Client>(ClientParts{
      .commands = std::move(command_sender),
      .snapshots = std::move(state_receiver),
      .events = events,
      .terrain = terrain,
      .halt_count = halt_count,
      .latency = latency,
      .update_answer_limit = update_limit,
      .clock = std::move(clock),
  });
  return SessionSide{
      .commands = std::move(command_receiver),
      .state = std::move(state_sender),
      .events = std::move(events),
      .halt_count = std::move(halt_count),
      .latency = std::move(latency),
      .terrain = std::move(terrain),
      .client = std::move(handle),
  };
}

void SessionSide::publish(ClientStatus status) {
  state.publish(std::make_shared<const ClientState>(ClientState::with_status(std::move(status))));
}

void SessionSide::stop(std::optional<ClientStopReason> reason) {
  // The reason goes out before the queue closes, so it can already be read when the closing is
  // noticed.
  publish(ClientStatus::Stopped{std::move(reason)});
  commands.close();
}

std::optional<ClientCommand> SessionSide::take_command() {
  auto command = commands.try_receive();
  if (!command) {
    return std::nullopt;
  }
  return std::move(*command);
}

}  // namespace ovrid_client::test

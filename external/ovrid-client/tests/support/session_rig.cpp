/*
 * Assembles by hand what a session needs: watch, event and command channels, empty game data and a
 * fixed seed, all gathered in one shared record. Sessions can be replaced while that record and
 * the rig's receivers stay, so snapshots and events carry on across fresh_session().
 */
#include "session_rig.hpp"

#include <chrono>

namespace ovrid_client::test {

using client::SessionState;

SessionRig::SessionRig(client::ClientConfig config, client::Timings timings) {
  auto [state_sender, state_receiver] = sync::make_watch<client::Snapshot>(
      std::make_shared<const client::ClientState>(client::ClientState::with_status(client::ClientStatus::Connecting{})));
  auto [command_sender, command_receiver] = sync::make_bounded_queue<client::ClientCommand>(client::COMMAND_CAPACITY);
  client::EventSender events{client::EVENT_CAPACITY};
  // Subscribes before the sender is moved into the start record below.
  events_ = events.subscribe();
  snapshots_.emplace(std::move(state_receiver));
  client::RunnerStart start{
      .config = std::move(config),
      .terrain = terrain::TerrainCache::from_folder("no-such-data-folder"),
      .monsters = std::make_shared<const data::MonsterTable>(),
      .halt_count = std::make_shared<client::HaltCount>(0),
      .latency = std::make_shared<client::LatencyMark>(),
      .state_watch = std::move(state_sender),
      .events = std::move(events),
      .commands = std::move(command_receiver),
      .timings = timings,
      .seed = 1,
  };
  // Overrides whatever data path the caller's config had, to match the terrain folder above.
  start.config.data_path = "no-such-data-folder";
  shared_ = client::make_client_shared(start);
  fresh_session();
}

client::Session& SessionRig::fresh_session() {
  // Ends the old session before the new one is built; assignment alone would have both alive on
  // the same shared record for a moment. References to the old session dangle from here on.
  session_.reset();
  session_ = std::make_unique<client::Session>(std::make_shared<asio::ip::tcp::socket>(io_), shared_, 1,
                                               std::chrono::steady_clock::now());
  return *session_;
}

client::Snapshot SessionRig::snapshot() const { return snapshots_->current(); }

void SessionRig::enter_state(std::size_t index) {
  const client::CharacterEntries list{{.slot = 0, .name = "Hero", .level = 10, .class_byte = 0x20, .look = {}}};
  client::Session& s = *session_;
  // The case numbers must follow the order of the alternatives in SessionState::Value. The
  // remainder wraps larger indexes, so with nine states index 9 gives AwaitGreeting again.
  switch (index % std::variant_size_v<SessionState::Value>) {
    case 0: s.set_state(SessionState::AwaitGreeting{}); break;
    case 1: s.set_state(SessionState::AwaitAuth{}); break;
    case 2: s.set_state(SessionState::AwaitCharList{}); break;
    case 3: s.set_state(SessionState::ChoosingCharacter{list}); break;
    case 4: {
      SessionState::Editing editing{list, client::CharacterEdit{client::CharacterEdit::Create{}}, {}};
      s.set_state(std::move(editing));
      break;
    }
    case 5: s.set_state(SessionState::AwaitCreate{"bot0001"}); break;
    case 6: s.set_state(SessionState::AwaitEnter{"Hero", 10, 0x20}); break;
    case 7: {
      SessionState::InWorld in_world;
      // The world is created before the state is handed over, and the unique_ptr means the state
      // has to be moved in.
      in_world.world = std::make_unique<world::World>("Hero", std::chrono::steady_clock::now());
      s.set_state(std::move(in_world));
      break;
    }
    default: s.set_state(SessionState::Leaving{}); break;
  }
}

}  // namespace ovrid_client::test

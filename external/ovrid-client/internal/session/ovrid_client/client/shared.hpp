#pragma once
// What start_client hands the runner, and the client's shared record that the runner and every
// session of the client reach.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ovrid_client/client/channels.hpp"
#include "ovrid_client/client/clock.hpp"
#include "ovrid_client/client/config.hpp"
#include "ovrid_client/client/events.hpp"
#include "ovrid_client/client/halt.hpp"
#include "ovrid_client/client/latency.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/client/timings.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/data/monster_table.hpp"
#include "ovrid_client/ovriddec/cipher_context.hpp"
#include "ovrid_client/terrain/cache.hpp"

namespace ovrid_client::client {

// What start_client hands the runner.
struct RunnerStart {
  ClientConfig config;
  std::shared_ptr<terrain::TerrainCache> terrain;
  std::shared_ptr<const data::MonsterTable> monsters;
  std::shared_ptr<HaltCount> halt_count;
  std::shared_ptr<LatencyMark> latency;
  SnapshotSender state_watch;
  EventSender events;
  CommandReceiver commands;
  Timings timings{};
  // Tests fix the random generators; none seeds them from the system.
  std::optional<std::uint64_t> seed{};
  // None: the steady clock.
  std::shared_ptr<ClientClock> clock{};
};

// Built once by the runner before its first connection and kept until it ends. The runner and
// the session it runs share one task, so the fields that change need no lock; the parts shared
// with the handle guard themselves.
struct ClientShared {
  using Clock = std::chrono::steady_clock;

  ClientConfig config;
  // The character last entered, re-entered after a reconnect when the choice is manual; cleared
  // when the user goes back to the character list.
  std::optional<std::string> remembered_character;
  // When the character entered the world in the current session; a session that lasted long
  // enough after it starts the reconnect back-off again.
  std::optional<Clock::time_point> world_entered_at;
  std::shared_ptr<const ovriddec::CipherContext> cipher;
  std::shared_ptr<terrain::TerrainCache> terrain;
  std::shared_ptr<const data::MonsterTable> monsters;
  std::shared_ptr<const data::ItemAttrs> item_attrs;
  std::shared_ptr<HaltCount> halt_count;
  std::shared_ptr<LatencyMark> latency;
  SnapshotSender state_watch;
  EventSender events;
  std::uint64_t map_changes = 0;      // raised at each placement on a map
  std::uint32_t enter_timeouts = 0;   // consecutive world-entry time-outs
  Timings timings{};
  std::optional<std::uint64_t> seed{};
  std::shared_ptr<ClientClock> clock;
};

// The runner's start: the item attribute table from the configuration or the data folder, the
// build's cipher context, and the parts start_client made. The command receiver stays with the
// caller.
[[nodiscard]] std::shared_ptr<ClientShared> make_client_shared(RunnerStart& start);

// Replaces the snapshot with a fresh one that carries only `status`, so nothing of an earlier
// session stays visible.
void reset_shared_state(ClientShared& shared, ClientStatus status);

}  // namespace ovrid_client::client

#pragma once
// The channels between the handle and the runner: commands one way, snapshots and events the other.

#include <cstddef>

#include "ovrid_client/client/command.hpp"
#include "ovrid_client/client/events.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/sync/bounded_queue.hpp"
#include "ovrid_client/sync/watch.hpp"

namespace ovrid_client::client {

inline constexpr std::size_t COMMAND_CAPACITY = 32;

using CommandSender = sync::QueueSender<ClientCommand>;
using CommandReceiver = sync::QueueReceiver<ClientCommand>;
using SnapshotSender = sync::WatchSender<Snapshot>;
using SnapshotReceiver = sync::WatchReceiver<Snapshot>;

}  // namespace ovrid_client::client

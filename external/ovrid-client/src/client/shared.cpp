/*
 * Builds the ClientShared object from a RunnerStart and publishes states that carry only a status.
 * Building it moves most members out of the start, so a caller should not rely on them afterwards.
 */
#include "ovrid_client/client/shared.hpp"

#include <memory>
#include <utility>

namespace ovrid_client::client {

std::shared_ptr<ClientShared> make_client_shared(RunnerStart& start) {
  // Settled before the config is moved below, because loading needs its data_path. Attributes
  // already in the config are shared and nothing is loaded.
  auto item_attrs = start.config.item_attrs;
  if (!item_attrs) {
    item_attrs = std::make_shared<const data::ItemAttrs>(data::load_item_attrs(start.config.data_path));
  }
  return std::make_shared<ClientShared>(ClientShared{
      .config = std::move(start.config),
      .remembered_character = std::nullopt,
      .world_entered_at = std::nullopt,
      .cipher = ovriddec::make_cipher_context(),
      .terrain = std::move(start.terrain),
      .monsters = std::move(start.monsters),
      .item_attrs = std::move(item_attrs),
      .halt_count = std::move(start.halt_count),
      .latency = std::move(start.latency),
      .state_watch = std::move(start.state_watch),
      .events = std::move(start.events),
      .timings = start.timings,
      .seed = start.seed,
      .clock = start.clock ? std::move(start.clock) : steady_client_clock(),
  });
}

// Publishes a whole new state, so no character or world data from the last one stays beside the
// new status.
void reset_shared_state(ClientShared& shared, ClientStatus status) {
  shared.state_watch.publish(std::make_shared<const ClientState>(ClientState::with_status(std::move(status))));
}

}  // namespace ovrid_client::client

// Placing our character on a map: after a world-entry message in the world, a relocation by the
// server, or a respawn.

#include <optional>
#include <utility>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client {

using proto::msg::ServerMessage;

asio::awaitable<Step> Session::change_map(region::TilePos position, std::uint8_t flag) {
  auto& in = *in_world();
  world::World& world = *in.world;
  std::optional<WalkState> walk = std::exchange(in.walk, std::nullopt);
  world.windows = world::ItemWindows{};
  if (in.cast) {
    PendingCast cast = std::move(*in.cast);
    in.cast.reset();
    cast.reply.send(std::unexpected(AttackError{AttackError::TargetNotInView}));
  }
  world.own.alive = true;
  const bool new_map = position.map() != world.own.map;
  if (new_map) {
    world.clear_view();
    world.castle.reset();
    world.square_entry.reset();
  }
  world.own.map = position.map();
  world.own.x = position.x();
  world.own.y = position.y();
  const std::uint64_t changes = ++shared_->map_changes;
  if (new_map) terrain::forget_event_map_terrain(*shared_->terrain, position.map());
  publish_snapshot();
  emit_event(ClientEvent::MapChanged{position, flag, changes});
  // Unsent packets and halt waiters end with the walk.
  if (walk) walk->reply.send(std::unexpected(WalkError::interrupted(WalkError::Interruption::Relocated)));
  co_return std::nullopt;
}

asio::awaitable<Step> Session::on_map_change(const ServerMessage::WorldEntered& entered) {
  co_return co_await change_map(region::TilePos{entered.map, entered.x, entered.y}, 1);
}

}  // namespace ovrid_client::client

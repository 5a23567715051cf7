// Placing our character on a map: after a world-entry message in the world, a relocation by the
// server, or a respawn.

#include <optional>
#include <utility>

#include "ovrid_client/client/session.hpp"
#include "session/walk/walk_routes.hpp"

namespace ovrid_client::client {
namespace {

// Takes over these four figures only; the level and the maximum of hp stay as they were.
void store_respawn_figures(world::CharacterCounters& counters, const proto::msg::ServerMessage::Respawned::Figures& figures) {
  counters.hp = figures.hp;
  counters.mp = figures.mp;
  counters.experience = figures.experience;
  counters.zen = figures.zen;
}

}  // namespace

// Must be called in the world, since in_world is dereferenced unchecked. The order is: clear what
// belonged to the old place, set the new position, publish, then answer the walk.
asio::awaitable<Step> Session::change_map(region::TilePos position, std::uint8_t flag) {
  auto& in = *in_world();
  world::World& world = *in.world;
  // The walk leaves the state first, so the snapshot below no longer shows it. Its reply is kept
  // for the end, when the new position is in place.
  std::optional<WalkState> walk = std::exchange(in.walk, std::nullopt);
  world.windows = world::ItemWindows{};
  // The slot is emptied before the reply is sent.
  if (in.cast) {
    PendingCast cast = std::move(*in.cast);
    in.cast.reset();
    cast.reply.send(std::unexpected(AttackError{AttackError::TargetNotInView}));
  }
  world.own.alive = true;
  // Must be compared before own.map is overwritten. A move within the same map keeps the view.
  const bool new_map = position.map() != world.own.map;
  if (new_map) {
    world.clear_view();
    world.castle.reset();
    world.square_entry.reset();
  }
  world.own.map = position.map();
  world.own.x = position.x();
  world.own.y = position.y();
  // Counted before the snapshot, which reads the counter; the event carries the same number, so
  // the two can be matched.
  const std::uint64_t changes = ++shared_->map_changes;
  if (new_map) terrain::forget_event_map_terrain(*shared_->terrain, position.map());
  publish_snapshot();
  emit_event(ClientEvent::MapChanged{position, flag, changes});
  // Unsent packets and halt waiters end with the walk.
  if (walk) walk->reply.send(std::unexpected(WalkError::interrupted(WalkError::Interruption::Relocated)));
  co_return std::nullopt;
}

namespace walk {

// Can return the awaitable directly because change_map takes its arguments by value. The 1 goes
// into the MapChanged event, where a respawn gives 0.
asio::awaitable<Step> on(Session& session, InWorld&, const M::WorldEntered& entered) {
  return session.change_map(region::TilePos{entered.map, entered.x, entered.y}, 1);
}

asio::awaitable<Step> on(Session& session, InWorld&, const M::Relocated& moved) {
  const region::TilePos to{moved.map, moved.x, moved.y};
  if (Step end = co_await session.change_map(to, 1)) co_return end;
  // Looked up anew after the wait instead of relying on the reference passed in.
  if (auto* in = session.in_world()) {
    // A move number other than 0 settles the gate move, 0 the teleport.
    if (moved.move_number != 0) {
      in->pending.pending_gate_move.complete(to);
    } else {
      in->pending.pending_teleport.complete(to);
    }
  }
  co_return std::nullopt;
}

asio::awaitable<Step> on(Session& session, InWorld& in, const M::Respawned& respawned) {
  // Stored before change_map publishes, so the snapshot has the new figures. Without figures the
  // counters stay unchanged.
  if (respawned.figures) store_respawn_figures(in.world->counters, *respawned.figures);
  return session.change_map(region::TilePos{respawned.map, respawned.x, respawned.y}, 0);
}

}  // namespace walk
}  // namespace ovrid_client::client

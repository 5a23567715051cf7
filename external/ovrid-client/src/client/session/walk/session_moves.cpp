// Teleport, gate moves and pick-ups: each checks the world, parks its reply in its slot and sends
// one request; the server's answer or the slot's time-out settles it.

#include <utility>

#include "ovrid_client/client/walk_checks.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "session/request_steps.hpp"
#include "session/walk/walk_routes.hpp"

namespace ovrid_client::client {
namespace walk {

asio::awaitable<Step> run(Session& session, InWorld& world, C::Teleport command) {
  // The cache's lock is held only inside the load; grids are never changed in place.
  const terrain::SharedGrid grid = terrain::load_map_terrain(*session.shared().terrain, world.world->own.map);
  if (auto checked = check_teleport_target(world, grid.get(), command.x, command.y); !checked) {
    command.reply.send(std::unexpected(checked.error()));
    co_return std::nullopt;
  }
  auto body = proto::msg::build_teleport(command.x, command.y);
  co_return co_await arm_then_write(session, world.pending.pending_teleport, NoKey{}, std::move(command.reply),
                                    proto::FrameKind::C3, std::move(body));
}

asio::awaitable<Step> run(Session& session, InWorld& world, C::MoveGate command) {
  if (auto checked = check_gate_move(world); !checked) {
    command.reply.send(std::unexpected(checked.error()));
    co_return std::nullopt;
  }
  auto body = proto::msg::build_gate_move(command.gate);
  co_return co_await arm_then_write(session, world.pending.pending_gate_move, command.gate, std::move(command.reply),
                                    proto::FrameKind::C3, std::move(body));
}

asio::awaitable<Step> run(Session& session, InWorld& world, C::PickUp command) {
  if (auto checked = check_pick_up(world, command.item); !checked) {
    command.reply.send(std::unexpected(checked.error()));
    co_return std::nullopt;
  }
  auto body = proto::msg::build_pick_up(command.item);
  co_return co_await arm_then_write(session, world.pending.pending_pick_up, command.item, std::move(command.reply),
                                    proto::FrameKind::C3, std::move(body));
}

}  // namespace walk
}  // namespace ovrid_client::client

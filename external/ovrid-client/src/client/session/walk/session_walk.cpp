// Walking, teleport, gates and pick-up: the commands, the start of a walk and the halt.

#include <utility>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/client/walk_checks.hpp"
#include "session/request_steps.hpp"
#include "session/walk/walk_routes.hpp"

namespace ovrid_client::client {
namespace {

using Clock = Session::Clock;

struct WalkStart {
  region::Tile tile;
  Clock::duration carry{};
  // The step in progress that the walk takes over, walked again ahead of the command's steps.
  std::optional<region::Direction> taken_over{};
};

// Where a walk with `from` begins. A walker counts as standing on the tile it is stepping onto,
// so a path that starts there takes over the step in progress and ends it when the old one would.
std::expected<WalkStart, WalkError> walk_start(const SessionState::InWorld& world,
                                               std::optional<region::Tile> from, Clock::time_point now) {
  const region::Tile current{world.world->own.x, world.world->own.y};
  if (!from) return WalkStart{.tile = current};
  const auto relocated = std::unexpected(WalkError::interrupted(WalkError::Interruption::Relocated));
  if (world.walk && world.walk->current) {
    const region::WalkPath& path = *world.walk->current;
    if (const auto step = path.step_at(now); step && step->entered == *from) {
      const region::StepOffset off = region::step_offset(step->step);
      const region::Tile before{static_cast<std::uint8_t>(from->x - off.dx), static_cast<std::uint8_t>(from->y - off.dy)};
      return WalkStart{.tile = before,
                       .carry = std::chrono::duration_cast<Clock::duration>(step->since_step_began),
                       .taken_over = step->step};
    }
    if (path.passes(*from)) return WalkStart{.tile = *from};
    return relocated;
  }
  if (*from == current) return WalkStart{.tile = current};
  return relocated;
}

// Checks the walk and installs it in place of any running one; false when it was refused.
bool begin_walk(Session& session, ClientCommand::Walk command) {
  auto& world = *session.in_world();
  const ClientShared& shared = session.shared();
  world::OwnState& own = world.world->own;
  const auto refuse = [&](WalkError error) {
    command.reply.send(std::unexpected(error));
    return false;
  };
  if (!own.alive) return refuse(WalkError::Dead);
  if (shared.halt_count->load() != 0) return refuse(WalkError::HeldInPlace);
  if (world.pending.pending_teleport.armed()) return refuse(WalkError::interrupted(WalkError::Interruption::Relocated));

  const Clock::time_point now = session.now();
  auto start = walk_start(world, command.start, now);
  if (!start) return refuse(start.error());
  std::vector<region::Direction> steps = std::move(command.steps);
  if (start->taken_over) steps.insert(steps.begin(), *start->taken_over);

  const bool stand_still = steps.empty() && command.start && start->tile == region::Tile{own.x, own.y};
  if (!stand_still) {
    const terrain::SharedGrid grid = terrain::load_map_terrain(*shared.terrain, own.map);
    if (auto checked = check_walk_steps(grid.get(), region::TilePos{own.map, start->tile}, steps); !checked) {
      return refuse(checked.error());
    }
  }

  if (world.walk) {
    // Its halt waiters go with it unanswered.
    WalkState superseded = std::move(*world.walk);
    world.walk.reset();
    superseded.reply.send(std::unexpected(WalkError{WalkError::Superseded}));
  }
  own.x = start->tile.x;
  own.y = start->tile.y;

  WalkState walk;
  walk.packets = cut_into_packets(steps, shared.config.packet_steps);
  walk.next_due = now;
  walk.carry = start->carry;
  walk.reply = std::move(command.reply);
  walk.step_ms = command.step_ms.value_or(shared.config.step_ms);
  world.walk = std::move(walk);
  return true;
}

}  // namespace

namespace walk {

asio::awaitable<Step> run(Session& session, InWorld&, C::Walk command) {
  if (!begin_walk(session, std::move(command))) return ready_step();
  return session.send_walk();
}

void run(Session& session, InWorld&, C::Halt command) { session.halt_walk(std::move(command.reply)); }

}  // namespace walk

void Session::halt_walk(HaltReply reply) {
  auto* world = in_world();
  if (!world || !world->walk) {
    reply.send(HaltAcknowledged{});
    return;
  }
  // The packet already sent is walked to its end: the server has been told all of it.
  WalkState& walk = *world->walk;
  if (!walk.packets.empty()) walk.held = true;
  walk.packets.clear();
  walk.next_due -= walk.pause;
  walk.pause = Clock::duration::zero();
  walk.halt_waiters.push_back(std::move(reply));
}

std::optional<Session::Clock::time_point> Session::walk_due() const {
  const auto* world = in_world();
  if (!world || !world->walk) return std::nullopt;
  return world->walk->next_due;
}

WalkView Session::walk_view() const {
  const auto* world = in_world();
  if (!world || !world->walk) return WalkView{};
  return WalkView{.walking = true, .current = world->walk->current};
}

}  // namespace ovrid_client::client

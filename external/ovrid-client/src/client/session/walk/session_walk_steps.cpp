// The packet step of a walk: it sends the next packet of steps, or ends the walk when none is
// left.

#include <utility>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/client/walk_checks.hpp"
#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_client::client {
namespace {

using Clock = Session::Clock;

// `at` + `length`, held at the clock's last instant instead of overflowing; step times and
// pauses come from the configuration and have no upper bound.
Clock::time_point saturating_later(Clock::time_point at, std::chrono::milliseconds length) {
  const auto room = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::time_point::max() - at);
  if (length >= room) return Clock::time_point::max();
  return at + length;
}

std::chrono::milliseconds saturating_sum(std::chrono::milliseconds a, std::chrono::milliseconds b) {
  constexpr auto longest = std::chrono::milliseconds::max();
  return b > longest - a ? longest : a + b;
}

}  // namespace

asio::awaitable<Step> Session::send_walk() {
  auto* world = in_world();
  if (!world || !world->walk) co_return std::nullopt;
  world::OwnState& own = world->world->own;

  if (world->walk->packets.empty()) {
    WalkState ended = std::move(*world->walk);
    world->walk.reset();
    publish_snapshot();
    if (ended.held) {
      ended.reply.send(std::unexpected(WalkError{WalkError::HeldInPlace}));
    } else {
      ended.reply.send(region::TilePos{own.map, own.x, own.y});
    }
    for (HaltReply& waiter : ended.halt_waiters) waiter.send(HaltAcknowledged{});
    co_return std::nullopt;
  }

  WalkState& walk = *world->walk;
  std::vector<region::Direction> packet = std::move(walk.packets.front());
  walk.packets.pop_front();
  const region::Tile start{own.x, own.y};
  const auto body = proto::msg::build_walk(start.x, start.y, packet);
  const region::Tile end = region::apply_steps(start, packet);
  own.x = end.x;
  own.y = end.y;
  own.facing = proto::msg::Facing{packet.back()};

  const Clock::time_point now = this->now();
  const auto& config = shared_->config;
  walk.pause = random_pause(random_, config.pause_one_in, config.pause_ms);
  // A path that continues a step in progress began before now; never before the clock's origin.
  const Clock::time_point path_start = now.time_since_epoch() >= walk.carry ? now - walk.carry : now;
  walk.carry = Clock::duration::zero();
  walk.current = region::WalkPath{std::move(packet), path_start, walk.step_ms, start};
  const auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(walk.pause);
  walk.next_due = saturating_later(path_start, saturating_sum(walk.current->duration(), pause));
  publish_snapshot();

  // A failed write ends the session; the walk goes with the world unanswered.
  if (auto written = co_await encode_c1(body); !written) co_return std::move(written.error());
  co_return std::nullopt;
}

}  // namespace ovrid_client::client

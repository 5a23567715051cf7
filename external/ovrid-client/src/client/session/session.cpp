// The session loop: one round at a time, it takes a command, else a frame, else the first timer
// that is due, in a fixed order, and runs that step to its end.

#include "ovrid_client/client/session.hpp"

#include <algorithm>
#include <utility>

#include "log.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "wait_first.hpp"

namespace ovrid_client::client {

Session::Session(std::shared_ptr<asio::ip::tcp::socket> socket, std::shared_ptr<const ovriddec::CipherContext> cipher,
                 Clock::time_point connected_at)
    : socket_{std::move(socket)},
      cipher_{std::move(cipher)},
      clock_{steady_client_clock()},
      last_write_{connected_at},
      started_at_{connected_at} {}

Session::Session(std::shared_ptr<asio::ip::tcp::socket> socket, std::shared_ptr<ClientShared> shared,
                 std::uint64_t random_seed, Clock::time_point connected_at)
    : socket_{std::move(socket)},
      cipher_{shared->cipher},
      shared_{std::move(shared)},
      clock_{shared_->clock},
      last_write_{connected_at},
      started_at_{connected_at},
      state_deadline_{connected_at + shared_->timings.greeting_limit},
      random_{random_seed} {}

std::uint32_t Session::session_millis() const {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now() - started_at_).count());
}

void Session::set_state(SessionState state) {
  const auto limit = state.deadline(timings());
  state_deadline_ = limit ? std::optional{now() + *limit} : std::nullopt;
  state_ = std::move(state);
  publish_snapshot();
}

void Session::publish_snapshot() {
  if (!shared_) return;
  ClientState snapshot;
  if (const auto* world = in_world()) {
    const OwnCharacter own = build_own_character(*world->world, own_id_, shared_->map_changes, walk_view(),
                                                 shared_->config.weapon_speeds.get(), now());
    snapshot = ClientState::in_world(own, *world->world);
  } else if (const auto* choosing = state_.get_if<SessionState::ChoosingCharacter>()) {
    snapshot = ClientState::with_status(ClientStatus::CharacterList{choosing->characters});
  } else if (const auto* editing = state_.get_if<SessionState::Editing>()) {
    snapshot = ClientState::with_status(ClientStatus::CharacterList{editing->characters});
  } else {
    snapshot = ClientState::with_status(ClientStatus::Connected{});
  }
  shared_->state_watch.publish(std::make_shared<const ClientState>(std::move(snapshot)));
}

void Session::emit_event(ClientEvent event) {
  if (shared_) shared_->events.send(std::move(event));
}

asio::awaitable<Step> Session::send_keepalive() {
  shared_->latency->mark_waiting(now());
  const auto body = proto::msg::build_keepalive(session_millis());
  if (auto written = co_await encode_c3(body); !written) co_return std::move(written.error());
  co_return std::nullopt;
}

asio::awaitable<Step> Session::idle_keepalive() {
  if (const auto* world = in_world()) {
    const auto body = proto::msg::build_face(world->world->own.facing);
    if (auto written = co_await encode_c1(body); !written) co_return std::move(written.error());
    co_return std::nullopt;
  }
  const auto body = proto::msg::build_keepalive(session_millis());
  if (auto written = co_await encode_c3(body); !written) co_return std::move(written.error());
  co_return std::nullopt;
}

std::string Session::status_line() const {
  const auto* world = in_world();
  if (!world) return {};
  const world::World& w = *world->world;
  return fmt::format(" char={} lv={} hp={}/{} exp={} zen={} map={} pos=({},{}) walking={} players={} monsters={}",
                     w.own_name, w.counters.level, w.counters.hp, w.counters.max_hp, w.counters.experience,
                     w.counters.zen, w.own.map, w.own.x, w.own.y, walk_view().walking, w.players.size(),
                     w.monsters.size());
}

void Session::log_status() const {
  if (const std::string line = status_line(); !line.empty()) session_log().info("status{}", line);
}

// g++ 12 sees this coroutine's frame allocated by the global operator new and released by Asio's
// frame operator delete, which hands it back to the global one: a matching pair the warning cannot
// see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
asio::awaitable<SessionEnd> Session::run(proto::FrameReceiver& frames, CommandReceiver& commands) {
  const Clock::time_point start = now();
  const auto& config = shared_->config;
  const Clock::duration second = timings().config_second;
  const bool status_on = config.status_secs != 0;
  const Clock::duration status_period = second * static_cast<long>(std::max<std::uint64_t>(config.status_secs, 1));
  const bool keepalive_on = config.keepalive_secs != 0;
  const Clock::duration keepalive_period =
      second * static_cast<long>(std::max<std::uint64_t>(config.keepalive_secs, 1));
  Clock::time_point next_status = start + status_period;
  Clock::time_point next_keepalive = start;

  for (;;) {
    // 1: commands, 2: frames.
    auto command = commands.try_receive();
    if (command) {
      if (command->is<ClientCommand::Quit>()) co_return co_await leave_world(frames);
      Step end = co_await handle_command(std::move(*command));
      if (end) co_return std::move(*end);
      continue;
    }
    if (command.error() == sync::TryReceiveError::Closed) co_return co_await leave_world(frames);

    auto item = frames.try_receive();
    if (item) {
      if (!*item) co_return SessionEnd::reconnect("read: " + item->error().to_string());
      Step end = co_await handle_frame(**item);
      if (!end && in_world()) end = co_await run_pet_step();
      if (end) co_return std::move(*end);
      continue;
    }
    if (item.error() == sync::TryReceiveError::Closed) co_return SessionEnd::reconnect("connection closed");

    // 3 to 10: the timers, in their order; each takes part only while its condition holds.
    const Clock::time_point now = this->now();
    std::optional<Clock::time_point> earliest;
    const auto due = [&](std::optional<Clock::time_point> at) {
      if (!at) return false;
      if (*at <= now) return true;
      if (!earliest || *at < *earliest) earliest = at;
      return false;
    };
    if (due(state_deadline_)) co_return on_state_timeout();
    if (auto* world = in_world()) {
      if (due(walk_due())) {
        if (Step end = co_await send_walk()) co_return std::move(*end);
        continue;
      }
      if (due(swing_due())) {
        if (Step end = co_await send_attack()) co_return std::move(*end);
        continue;
      }
      if (due(world->pending.next_deadline())) {
        world->pending.expire(now);
        continue;
      }
      if (due(world->world->own.effect_deadline)) {
        world->world->own.effect_deadline.reset();
        publish_snapshot();
        continue;
      }
    }
    if (state_.keeps_alive()) {
      if (due(last_write_ + timings().idle_keepalive)) {
        if (Step end = co_await idle_keepalive()) co_return std::move(*end);
        continue;
      }
      if (keepalive_on && due(next_keepalive)) {
        if (Step end = co_await send_keepalive()) co_return std::move(*end);
        next_keepalive = this->now() + keepalive_period;
        continue;
      }
    }
    if (status_on && due(next_status)) {
      log_status();
      next_status += status_period;
      continue;
    }

    co_await wait_first(*clock_, commands, frames, earliest);
  }
}
#pragma GCC diagnostic pop

asio::awaitable<SessionEnd> Session::leave_world(proto::FrameReceiver& frames) {
  if (!in_world()) co_return SessionEnd::quit();
  const auto body = proto::msg::build_logout();
  if (auto written = co_await encode_c3(body); !written) co_return SessionEnd::quit();

  const Clock::time_point until = now() + timings().quit_read_limit;
  for (;;) {
    auto item = frames.try_receive();
    if (item) {
      if (!*item) break;
      const auto message = proto::msg::decode_message(**item);
      if (const auto* notice = message.get_if<proto::msg::ServerMessage::ServerNotice>(); notice && !notice->text.empty()) {
        if (notice->type == 0) {
          emit_event(ClientEvent::TimedNotice{notice->text});
        } else {
          emit_event(ClientEvent::Notice{notice->text});
        }
      }
      continue;
    }
    if (item.error() == sync::TryReceiveError::Closed || now() >= until) break;
    co_await wait_first(*clock_, frames, until);
  }
  co_return SessionEnd::quit();
}

}  // namespace ovrid_client::client

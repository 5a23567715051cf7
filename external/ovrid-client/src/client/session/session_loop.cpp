// The session loop: one round at a time, it takes a command, else a frame, else the first timer
// that is due, in a fixed order, and runs that step to its end. Apart from the session's other
// members: its waits are the costliest code of the session to compile.

#include "ovrid_client/client/session.hpp"

#include <algorithm>
#include <utility>

#include "ovrid_client/proto/msg/requests.hpp"
#include "wait_first.hpp"

namespace ovrid_client::client {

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

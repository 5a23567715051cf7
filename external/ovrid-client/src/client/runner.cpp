// The runner: connects with a time limit, runs one session per connection, and between sessions
// waits with a growing, jittered back-off while it answers every command at once.

#include "ovrid_client/client/runner.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "log.hpp"
#include "ovrid_client/client/backoff.hpp"
#include "runner_steps.hpp"
#include "wait_first.hpp"

namespace ovrid_client::client::runner {
namespace {

using Clock = std::chrono::steady_clock;

// Answers every command at once until `until`; true when the client must end (quit, or every
// handle gone).
asio::awaitable<bool> wait_answering(ClientClock& clock, CommandReceiver& commands, Clock::time_point until) {
  for (;;) {
    auto command = commands.try_receive();
    if (command) {
      if (command->is<ClientCommand::Quit>()) co_return true;
      refuse_without_session(std::move(*command));
      continue;
    }
    if (command.error() == sync::TryReceiveError::Closed) co_return true;
    if (clock.now() >= until) co_return false;
    co_await wait_first(clock, commands, until);
  }
}

void publish_stopped(ClientShared& shared, std::optional<ClientStopReason> reason) {
  reset_shared_state(shared, ClientStatus::Stopped{reason});
  ClientEvent::Stopped stopped{std::move(reason)};
  shared.events.send(std::move(stopped));
}

}  // namespace

// g++ 12 sees this coroutine's frame allocated by the global operator new and released by Asio's
// frame operator delete, which hands it back to the global one: a matching pair the warning cannot
// see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
asio::awaitable<void> run(RunnerStart start) {
  CommandReceiver commands = std::move(start.commands);
  const std::shared_ptr<ClientShared> shared = make_client_shared(start);
  std::mt19937_64 jitter = seeded_generator(shared->seed, 0);
  std::uint64_t attempt = 0;
  std::uint64_t connection = 0;

  for (;;) {
    reset_shared_state(*shared, ClientStatus::Connecting{});
    shared->latency->clear();
    ++connection;
    SessionEnd end = co_await connect_and_run(shared, commands, connection);

    if (shared->world_entered_at && shared->clock->now() - *shared->world_entered_at >= shared->timings.long_session) {
      attempt = 0;
    }
    shared->world_entered_at.reset();

    if (const auto* reconnect = std::get_if<SessionEnd::Reconnect>(&end.value())) {
      const auto pause = std::max<Clock::duration>(reconnect_delay(attempt, jitter, shared->timings), reconnect->min_wait);
      runner_log().info("session ended: {}; next attempt in {} ms", reconnect->reason,
                        std::chrono::duration_cast<std::chrono::milliseconds>(pause).count());
      ClientEvent::Disconnected disconnected{reconnect->reason, reconnect->code};
      shared->events.send(std::move(disconnected));
      reset_shared_state(*shared, ClientStatus::Reconnecting{reconnect->reason, reconnect->code});
      if (co_await wait_answering(*shared->clock, commands, shared->clock->now() + pause)) {
        publish_stopped(*shared, std::nullopt);
        break;
      }
      continue;
    }
    if (const auto* stop = std::get_if<SessionEnd::Stop>(&end.value())) {
      runner_log().warn("client stopped: {}", stop->reason);
      publish_stopped(*shared, ClientStopReason{stop->reason, stop->code});
      break;
    }
    runner_log().info("client quit");
    publish_stopped(*shared, std::nullopt);
    break;
  }
  commands.close();
}
#pragma GCC diagnostic pop

}  // namespace ovrid_client::client::runner

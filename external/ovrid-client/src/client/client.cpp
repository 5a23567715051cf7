#include "ovrid_client/client/client.hpp"

#include <utility>

#include "request.hpp"

namespace ovrid_client::client {

Client::Client(ClientParts parts)
    : commands_{std::move(parts.commands)},
      snapshots_{std::move(parts.snapshots)},
      events_{std::move(parts.events)},
      terrain_{std::move(parts.terrain)},
      halt_count_{std::move(parts.halt_count)},
      latency_{std::move(parts.latency)},
      update_answer_limit_{parts.update_answer_limit},
      clock_{parts.clock ? std::move(parts.clock) : steady_client_clock()} {}

asio::awaitable<std::expected<HaltGuard, ClientError>> Client::halt() {
  // Raised before the command goes out and held by the guard from the start, so a cancelled
  // caller gives the count back as well.
  HaltGuard guard{halt_count_};
  auto [reply_sender, reply_receiver] = sync::make_oneshot<HaltAcknowledged>();
  ClientCommand::Halt command;
  command.reply = std::move(reply_sender);
  ClientCommand queued{std::move(command)};
  if (const auto sent = co_await commands_.send(std::move(queued)); !sent) {
    guard.release();
    const auto stopped = stop_reason();
    if (stopped && stopped->reason) {
      co_return std::unexpected(ClientError::stopped_with(stopped->reason->reason, stopped->reason->code));
    }
    co_return std::unexpected(ClientError{ClientError::Stopped});
  }
  // Acknowledged or lost, the halt is in force from here.
  (void)co_await reply_receiver.receive();
  co_return std::move(guard);
}

asio::awaitable<void> Client::quit() {
  ClientCommand queued{ClientCommand::Quit{}};
  // A closed queue means the client has ended already: nothing left to stop.
  (void)co_await commands_.send(std::move(queued));
}

Snapshot Client::build_snapshot() const { return snapshots_.current(); }

asio::awaitable<std::optional<Snapshot>> Client::next_snapshot() { return snapshots_.next(); }

std::optional<OwnCharacter> Client::own_character() const {
  const Snapshot snapshot = build_snapshot();
  return snapshot->own_character;
}

std::optional<ClientStatus::Stopped> Client::stop_reason() const {
  const Snapshot snapshot = build_snapshot();
  if (const auto* stopped = snapshot->status.get_if<ClientStatus::Stopped>()) {
    return *stopped;
  }
  return std::nullopt;
}

EventReceiver Client::subscribe_events() const { return events_.subscribe(); }

terrain::SharedGrid Client::terrain(std::uint8_t map) const { return terrain::load_map_terrain(*terrain_, map); }

std::optional<LatencyMark::Reading> Client::read_timed_mark() const { return latency_->read(clock_->now()); }

}  // namespace ovrid_client::client

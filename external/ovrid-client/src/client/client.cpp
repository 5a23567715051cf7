#include "ovrid_client/client/client.hpp"

#include <utility>

#include "ovrid_client/client/client_parts.hpp"
#include "request.hpp"

namespace ovrid_client::client {

Client::Client(ClientParts parts) : parts_{std::make_unique<ClientParts>(std::move(parts))} {
  if (!parts_->clock) parts_->clock = steady_client_clock();
}

Client::~Client() = default;

asio::awaitable<std::expected<HaltGuard, ClientError>> Client::halt() {
  // Raised before the command goes out and held by the guard from the start, so a cancelled
  // caller gives the count back as well.
  HaltGuard guard{parts_->halt_count};
  auto [reply_sender, reply_receiver] = sync::make_oneshot<HaltAcknowledged>();
  ClientCommand::Halt command;
  command.reply = std::move(reply_sender);
  ClientCommand queued{std::move(command)};
  if (const auto sent = co_await parts_->commands.send(std::move(queued)); !sent) {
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
  (void)co_await parts_->commands.send(std::move(queued));
}

Snapshot Client::build_snapshot() const { return parts_->snapshots.current(); }

asio::awaitable<std::optional<Snapshot>> Client::next_snapshot() { return parts_->snapshots.next(); }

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

EventReceiver Client::subscribe_events() const { return parts_->events.subscribe(); }

terrain::SharedGrid Client::terrain(std::uint8_t map) const { return terrain::load_map_terrain(*parts_->terrain, map); }

std::optional<LatencyMark::Reading> Client::read_timed_mark() const { return parts_->latency->read(parts_->clock->now()); }

}  // namespace ovrid_client::client

// The session's state, snapshot, keepalives and status line (its loop is in session_loop.cpp).

#include "ovrid_client/client/session.hpp"

#include <utility>

#include "log.hpp"
#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_client::client {

// Leaves shared_ empty, so publish_snapshot and emit_event do nothing in a session made this way.
// The keepalive steps and the loop use shared_ unchecked and need the other constructor.
Session::Session(std::shared_ptr<asio::ip::tcp::socket> socket, std::shared_ptr<const ovriddec::CipherContext> cipher,
                 Clock::time_point connected_at)
    : socket_{std::move(socket)},
      cipher_{std::move(cipher)},
      clock_{steady_client_clock()},
      last_write_{connected_at},
      started_at_{connected_at} {}

// The parameter is read for cipher_ before it is moved into shared_, and clock_ then reads through
// shared_. Members initialise in the order of their declaration, so these three must stay declared
// in this order. The greeting deadline is set here, counted from connected_at, because set_state
// has not run yet.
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

// The count is cut to 32 bits and wraps to 0 after 4,294,967,296 ms, about 49.7 days.
// on_keepalive_echo subtracts in the same width, so it works across the wrap.
std::uint32_t Session::session_millis() const {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now() - started_at_).count());
}

// The one step for changing state: it replaces the deadline, stores the state and publishes the
// result.
void Session::set_state(SessionState state) {
  // Read before the state is moved from below.
  const auto limit = state.deadline(timings());
  // A state without a limit clears the old deadline, otherwise the loop would still time out on
  // the previous state's limit.
  state_deadline_ = limit ? std::optional{now() + *limit} : std::nullopt;
  state_ = std::move(state);
  publish_snapshot();
}

// Builds a new immutable snapshot from the current state, so call it after a change is complete. A
// reader that holds an older snapshot keeps it unchanged.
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
    // An edit in progress still shows the character list it started with.
    snapshot = ClientState::with_status(ClientStatus::CharacterList{editing->characters});
  } else {
    snapshot = ClientState::with_status(ClientStatus::Connected{});
  }
  shared_->state_watch.publish(std::make_shared<const ClientState>(std::move(snapshot)));
}

void Session::emit_event(ClientEvent event) {
  if (shared_) shared_->events.send(std::move(event));
}

// Run by the loop on the configured keepalive period. A nullopt result lets the session go on, a
// failed write ends it.
asio::awaitable<Step> Session::send_keepalive() {
  shared_->latency->mark_waiting(now());
  const auto body = proto::msg::build_keepalive(session_millis());
  if (auto written = co_await encode_c3(body); !written) co_return std::move(written.error());
  co_return std::nullopt;
}

// Run when nothing has been written for the idle limit. In the world it repeats the facing we
// already have, elsewhere it sends the session's milliseconds. The successful write moves
// last_write_, which is what keeps the timer from being due again at once.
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

// Empty outside the world, which log_status takes as nothing to log. The leading space separates
// the text from the word "status" put in front of it.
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

}  // namespace ovrid_client::client

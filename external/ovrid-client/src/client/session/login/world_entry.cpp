// The world entry: the request for a listed character, and the world that the server's answer
// opens with our character in it.

#include <memory>
#include <utility>

#include "log.hpp"
#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "session/login/login_routes.hpp"
#include "session/request_steps.hpp"

namespace ovrid_client::client {

using proto::msg::ServerMessage;

// The entry is taken by value, so it stays whole across the awaits and its name can be moved into
// the next state. If keepalives are on, one goes out before the request, and a failure of either
// write ends the step with the state unchanged.
asio::awaitable<Step> Session::enter_world(proto::msg::CharacterEntry entry) {
  if (shared_->config.keepalive_secs != 0) {
    if (Step end = co_await send_keepalive()) co_return end;
  }
  auto body = proto::msg::build_enter_world(entry.name_bytes);
  if (Step end = co_await write_request(*this, proto::FrameKind::C1, std::move(body))) co_return end;
  // Level and class byte are kept because world_entered takes them from here and not from the
  // server's answer.
  SessionState::AwaitEnter next{std::move(entry.name), entry.level, entry.class_byte};
  set_state(std::move(next));
  co_return std::nullopt;
}

void Session::world_entered(const ServerMessage::WorldEntered& entered) {
  // Moved out first, since set_state below replaces the AwaitEnter state and the name is still
  // needed for the log line.
  const auto entering = std::move(*state_.get_if<SessionState::AwaitEnter>());
  const auto now = this->now();
  shared_->enter_timeouts = 0;
  shared_->world_entered_at = now;
  ++shared_->map_changes;
  terrain::forget_event_map_terrain(*shared_->terrain, entered.map);

  auto world = std::make_unique<world::World>(entering.name, now);
  // The cast limits the assignment to the CharacterFigures part of the counters; the rest keeps
  // its initial values.
  if (entered.figures) static_cast<proto::msg::CharacterFigures&>(world->counters) = *entered.figures;
  world->counters.level = entering.level;
  world->counters.class_byte = entering.class_byte;
  world->own.map = entered.map;
  world->own.x = entered.x;
  world->own.y = entered.y;
  world->own.facing = entered.direction;
  SessionState::InWorld next;
  next.world = std::move(world);
  set_state(std::move(next));

  // Read back through the session because the world now belongs to the state. The event goes out
  // last, when InWorld is already set and map_changes already raised.
  const auto& in = *in_world();
  OwnCharacter own = build_own_character(*in.world, own_id_, shared_->map_changes, walk_view(),
                                         shared_->config.weapon_speeds.get(), now);
  session_log().info("entered the world as {}", entering.name);
  emit_event(ClientEvent::EnteredWorld{std::move(own)});
}

namespace login {

void on(Session& session, S::AwaitEnter&, const M::WorldEntered& message) { session.world_entered(message); }

}  // namespace login

}  // namespace ovrid_client::client

#pragma once
// Walking, teleport, gates and pick-ups, and the messages that place our character on a map; all
// in the world only.

#include <asio/awaitable.hpp>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client::walk {

using C = ClientCommand;
using M = proto::msg::ServerMessage;
using InWorld = SessionState::InWorld;

// --- commands (session_walk.cpp, session_moves.cpp)
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::Walk command);
void run(Session& session, InWorld& in, C::Halt command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::Teleport command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::MoveGate command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::PickUp command);

// --- messages (session_map_change.cpp): a world entry while in the world is a map change; a
// relocation settles the gate or teleport reply.
[[nodiscard]] asio::awaitable<Step> on(Session& session, InWorld& in, const M::WorldEntered& message);
[[nodiscard]] asio::awaitable<Step> on(Session& session, InWorld& in, const M::Relocated& message);
[[nodiscard]] asio::awaitable<Step> on(Session& session, InWorld& in, const M::Respawned& message);

}  // namespace ovrid_client::client::walk

#pragma once
// The movement commands that wait for the server: teleport, gate moves and pick-ups.

#include <asio/awaitable.hpp>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client {

[[nodiscard]] asio::awaitable<Step> send_teleport(Session& session, ClientCommand::Teleport command);
[[nodiscard]] asio::awaitable<Step> send_gate_move(Session& session, ClientCommand::MoveGate command);
[[nodiscard]] asio::awaitable<Step> send_pick_up(Session& session, ClientCommand::PickUp command);

}  // namespace ovrid_client::client

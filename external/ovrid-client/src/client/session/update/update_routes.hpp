#pragma once
// The update service: its two commands and their answers, in every state once the login is
// answered.

#include <asio/awaitable.hpp>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client::update {

using C = ClientCommand;
using M = proto::msg::ServerMessage;

[[nodiscard]] asio::awaitable<Step> run(Session& session, C::AskUpdate command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::FetchUpdate command);
void on(Session& session, const M::UpdateAnswer& message);
void on(Session& session, const M::UpdateChunk& message);

}  // namespace ovrid_client::client::update

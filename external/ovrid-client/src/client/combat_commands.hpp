#pragma once
// The combat commands that answer as soon as their request is written: buffs, the self cast,
// summons, the merle and facing.

#include <asio/awaitable.hpp>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/proto/frame.hpp"
#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_client::client::session {

// Writes one request in a C1 or C3 frame; a failed write gives the session's end.
[[nodiscard]] asio::awaitable<Step> write_request(Session& session, proto::FrameKind kind,
                                                  proto::msg::RequestBody body);

// CastBuff, CastSelfSkill, Summon, PetCommand or Face.
[[nodiscard]] asio::awaitable<Step> handle_cast_command(Session& session, ClientCommand command);

}  // namespace ovrid_client::client::session

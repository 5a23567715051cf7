#pragma once
// The combat commands that answer as soon as their request is written: buffs, the self cast,
// summons, the merle and facing.

#include <asio/awaitable.hpp>

#include "ovrid_client/client/session.hpp"
#include "session/request_steps.hpp"

namespace ovrid_client::client::session {

// CastBuff, CastSelfSkill, Summon, PetCommand or Face.
[[nodiscard]] asio::awaitable<Step> handle_cast_command(Session& session, ClientCommand command);

}  // namespace ovrid_client::client::session

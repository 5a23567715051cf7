#pragma once
// The parts of the own-character and view handling that need only the session's public face;
// Session::handle_own_message (session_view.cpp) routes to them. Each answers whether the
// message was one of its own. They run in InWorld only.

#include <cstdint>
#include <vector>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/server_message.hpp"

namespace ovrid_client::client::view {

// HP, MP, skills, keys, percentage, effect timer and pet (session_own.cpp).
[[nodiscard]] bool apply_own_value(Session& session, const proto::msg::ServerMessage& message);
// Players, monsters and summons in view, moves, looks, states, owners, guild records
// (session_objects.cpp).
[[nodiscard]] bool apply_view_change(Session& session, const proto::msg::ServerMessage& message);
// Skills on targets, skill states and cancels, object actions (session_combat_view.cpp).
[[nodiscard]] bool apply_skill_notice(Session& session, const proto::msg::ServerMessage& message);
// An area skill at a tile: its reply and events; the targets a multi-hit request must name, empty
// when none is due (session_combat_view.cpp).
[[nodiscard]] std::vector<ObjectId> apply_area_skill(Session& session,
                                                     const proto::msg::ServerMessage::AreaSkillUsed& used);

}  // namespace ovrid_client::client::view

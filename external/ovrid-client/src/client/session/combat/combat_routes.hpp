#pragma once
// Attacks, skills, buffs, summons, the pet and facing; the own character's values, the objects in
// view and the fights seen from the client.

#include <asio/awaitable.hpp>

#include "ovrid_client/client/session.hpp"
#include "session/request_steps.hpp"

namespace ovrid_client::client {

namespace combat {

using C = ClientCommand;

// In every state; each refuses outside the world itself (session_attack.cpp, session_casts.cpp).
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::Attack command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::CastBuff command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::CastSelfSkill command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::Summon command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::PetCommand command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::Face command);

}  // namespace combat

namespace view {

using M = proto::msg::ServerMessage;
using InWorld = SessionState::InWorld;

// --- the own character (session_own.cpp)
void on(Session& session, InWorld& in, const M::HpChanged& message);
void on(Session& session, InWorld& in, const M::MaxHpChanged& message);
void on(Session& session, InWorld& in, const M::MpChanged& message);
void on(Session& session, InWorld& in, const M::MaxMpChanged& message);
void on(Session& session, InWorld& in, const M::SkillList& message);
void on(Session& session, InWorld& in, const M::SkillAdded& message);
void on(Session& session, InWorld& in, const M::SkillRemoved& message);
void on(Session& session, InWorld& in, const M::KeySettings& message);
void on(Session& session, InWorld& in, const M::Percentage& message);
void on(Session& session, InWorld& in, const M::EffectTimer& message);
void on(Session& session, InWorld& in, const M::PetMode& message);
void on(Session& session, InWorld& in, const M::PetInfo& message);
void on(Session& session, InWorld& in, const M::ExpGained& message);
void on(Session& session, InWorld& in, const M::LevelUp& message);
void on(Session& session, InWorld& in, const M::PointAdded& message);

// --- the objects in view (session_objects.cpp, session_view.cpp)
void on(Session& session, InWorld& in, const M::PlayersInView& message);
void on(Session& session, InWorld& in, const M::MonstersInView& message);
void on(Session& session, InWorld& in, const M::SummonsInView& message);
void on(Session& session, InWorld& in, const M::ObjectMoved& message);
void on(Session& session, InWorld& in, const M::EquipmentChanged& message);
void on(Session& session, InWorld& in, const M::PlayerState& message);
void on(Session& session, InWorld& in, const M::MonsterOwner& message);
void on(Session& session, InWorld& in, const M::GuildInfo& message);
void on(Session& session, InWorld& in, const M::LifeBar& message);
[[nodiscard]] asio::awaitable<Step> on(Session& session, InWorld& in, const M::PlayerGuilds& message);
void on(Session& session, InWorld& in, const M::GuildLeft& message);
void on(Session& session, InWorld& in, const M::ObjectDied& message);
void on(Session& session, InWorld& in, const M::ObjectsGone& message);

// --- fights (session_combat_view.cpp)
void on(Session& session, InWorld& in, const M::Damage& message);
void on(Session& session, InWorld& in, const M::SkillUsed& message);
void on(Session& session, InWorld& in, const M::SkillState& message);
void on(Session& session, InWorld& in, const M::SkillCancelled& message);
void on(Session& session, InWorld& in, const M::ObjectAction& message);
// Answers the swing it settles, and sends the multi-hit of our own area skill.
[[nodiscard]] asio::awaitable<Step> on(Session& session, InWorld& in, const M::AreaSkillUsed& message);
// In every state: only its event.
void on(Session& session, const M::PetAttack& message);

}  // namespace view
}  // namespace ovrid_client::client

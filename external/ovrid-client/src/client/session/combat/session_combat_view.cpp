// Fights seen from the client: damage, skills on targets and at tiles, skill charges and cancels,
// attack poses. They settle the pending swing where its answer comes.

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/world/area_targets.hpp"
#include "ovrid_client/data/skills.hpp"
#include "session/combat/combat_routes.hpp"
#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_client::client {
namespace {

using view::InWorld;
using view::M;
using Clock = Session::Clock;

// A monster's attack on us names the attacker of the damage that follows this soon.
constexpr auto ATTACKER_MEMORY = std::chrono::milliseconds(500);
constexpr std::uint8_t CHARGED_SKILL = 40;
constexpr std::uint8_t ATTACK_ACTION = 120;
// The caster-centred skills whose targets the client names when the server reports the cast.
constexpr std::uint8_t AREA_REPORT_SKILLS[] = {9, 10, 14, 40, 41};

// Takes the pending swing and answers it with `damage`.
void answer_swing(SessionState::InWorld& in, std::uint16_t damage) {
  // Callers must have made sure that a cast is pending. It is moved out and the slot cleared
  // before the reply goes out, so the slot is free for a new cast once the caller hears.
  PendingCast cast = std::move(*in.cast);
  in.cast.reset();
  cast.reply.send(damage);
}

bool is_player_in_view(const world::World& world, ObjectId id) { return world.player(id) != nullptr; }

// The targets of our own area skill, unless its hits went out with the skill itself.
std::vector<ObjectId> own_area_targets(SessionState::InWorld& in, const M::AreaSkillUsed& used, Clock::time_point now) {
  // A match is an area cast that send_attack() recorded within its lifetime, so its targets are
  // settled. Skill 40 is not recorded there and goes on to have its targets picked below.
  if (in.recent_casts.take(used.skill, now)) return {};
  if (std::ranges::find(AREA_REPORT_SKILLS, used.skill) == std::end(AREA_REPORT_SKILLS)) return {};
  const data::SkillInfo* skill = data::SkillInfo::caster_area(used.skill);
  if (!skill) return {};
  // The direction byte is the caster's heading.
  auto targets = world::pick_area_targets(*in.world, *skill, std::nullopt, std::nullopt, used.direction);
  // When no targets can be picked the list is empty, and the caller then sends no request.
  return targets ? std::move(*targets) : std::vector<ObjectId>{};
}

}  // namespace

namespace view {

// The caster decides the path: a known monster yields a MonsterAttack and nothing else, ourselves
// or a player in view yield the skill events, and a caster unknown to the world is dropped.
void on(Session& session, InWorld& in, const M::SkillUsed& used) {
  const ObjectId own = session.own_id();
  if (const world::Monster* monster = in.world->monster(used.caster)) {
    // Remembered only when we are the target, so that the damage message that follows can name its
    // attacker.
    if (used.target == own) in.world->last_monster_attack = world::MonsterAttack{used.caster, session.now()};
    session.emit_event(ClientEvent::MonsterAttack{used.caster, monster->monster_class, used.skill, used.target});
    return;
  }
  if (used.caster == own) {
    // This report settles our skill-40 swing. It carries no damage figure, so the caller is
    // answered with 0.
    if (used.skill == CHARGED_SKILL && in.cast && in.cast->awaits_skill_40()) answer_swing(in, 0);
  } else if (!is_player_in_view(*in.world, used.caster)) {
    return;
  }
  session.emit_event(ClientEvent::SkillCast{used.caster, used.skill, used.target});
  // One message can raise three events: a flagged skill on ourselves gives SkillCast, SkillHit and
  // SkillOnSelf, in that order.
  if (used.target_flag) session.emit_event(ClientEvent::SkillHit{used.caster, used.target, used.skill});
  if (used.target == own) session.emit_event(ClientEvent::SkillOnSelf{used.caster, used.skill});
}

void on(Session& session, InWorld& in, const M::SkillState& state) {
  const auto& world = *in.world;
  if (state.skill != CHARGED_SKILL) return;
  if (state.object == session.own_id() || is_player_in_view(world, state.object)) {
    session.emit_event(ClientEvent::SkillCharge{state.object, state.state});
  }
}

void on(Session& session, InWorld& in, const M::SkillCancelled& cancelled) {
  const auto& world = *in.world;
  // An effect ending on ourselves raises two events, the own one first and then the general one.
  // For others, the object must be a known player or monster.
  if (cancelled.object == session.own_id()) {
    session.emit_event(ClientEvent::EffectEndedOnSelf{cancelled.skill});
  } else if (!is_player_in_view(world, cancelled.object) && !world.monster(cancelled.object)) {
    return;
  }
  session.emit_event(ClientEvent::EffectEnded{cancelled.object, cancelled.skill});
}

void on(Session& session, InWorld& in, const M::ObjectAction& action) {
  if (action.action != ATTACK_ACTION) return;
  auto& world = *in.world;
  if (const world::Monster* monster = world.monster(action.object)) {
    // No target is checked here, unlike in SkillUsed, so an attack pose by any known monster
    // replaces the remembered attacker.
    world.last_monster_attack = world::MonsterAttack{action.object, session.now()};
    session.emit_event(
        ClientEvent::MonsterAttack{action.object, monster->monster_class, action.direction, std::nullopt});
  } else if (is_player_in_view(world, action.object)) {
    session.emit_event(ClientEvent::DirectedAttack{action.object, action.direction});
  }
}

asio::awaitable<Step> on(Session& session, InWorld& in, const M::AreaSkillUsed& used) {
  const ClientEvent::SkillCast cast{used.caster, used.skill, ClientEvent::TileTarget{used.x, used.y, used.direction}};
  if (used.caster != session.own_id()) {
    if (is_player_in_view(*in.world, used.caster)) session.emit_event(cast);
    co_return std::nullopt;
  }
  // The swing must have been sent: a cast still waiting for its turn cannot be what the server is
  // reporting, even if the skill matches.
  if (in.cast && in.cast->awaiting && in.cast->matches(used.skill)) answer_swing(in, 0);
  const std::vector<ObjectId> targets = own_area_targets(in, used, session.now());
  session.emit_event(cast);
  if (targets.empty()) co_return std::nullopt;
  // The hits repeat the skill and tile from the server's report, not those of the request we sent.
  const auto body = proto::msg::build_multi_hit(used.skill, used.x, used.y, targets);
  co_return co_await write_request(session, proto::FrameKind::C3, body);
}

}  // namespace view

// Damage to ourselves lowers the held life and names a likely attacker; damage to another object
// may settle our swing with the amount dealt.
void view::on(Session& session, InWorld& in, const M::Damage& damage) {
  if (damage.target == session.own_id()) {
    auto& counters = in.world->counters;
    // Life stops at zero instead of wrapping round: with 30 left, 12 damage leaves 18 and 50
    // damage leaves 0.
    counters.hp = damage.damage >= counters.hp ? 0 : static_cast<std::uint16_t>(counters.hp - damage.damage);
    // The remembered attack is used up by the first damage after it, whatever its age. One made
    // 200 ms ago counts as known; one 700 ms old does not, though its attacker's id still goes
    // into the event.
    const auto attack = std::exchange(in.world->last_monster_attack, std::nullopt);
    const bool known = attack && session.now() - attack->at < ATTACKER_MEMORY;
    session.publish_snapshot();
    session.emit_event(ClientEvent::SelfDamaged{known, attack ? attack->attacker : ObjectId{0}, damage.damage, damage.type,
                                        damage.raw_type});
    return;
  }
  if (in.cast && in.cast->awaiting && in.cast->hits(damage.target)) answer_swing(in, damage.damage);
  session.emit_event(ClientEvent::ObjectDamaged{damage.target, damage.damage, damage.type, damage.raw_type});
}

}  // namespace ovrid_client::client

// Attacks and skills: the command, its turn, and the swing that sends the requests.

#include <algorithm>
#include <chrono>
#include <utility>
#include <variant>

#include "ovrid_client/client/session.hpp"
#include "ovrid_client/client/session/skill_targets.hpp"
#include "ovrid_client/proto/msg/requests.hpp"
#include "ovrid_client/world/swing_timing.hpp"
#include "session/combat/combat_routes.hpp"
#include "session/combat/skill_checks.hpp"

namespace ovrid_client::client {
namespace {

using session::check_skill_use;
using enum proto::FrameKind;

using session::SELF_CAST_SKILL;
using session::SKILL_40;
constexpr std::uint8_t AIMED_AT_TILE = 4;
constexpr std::uint8_t HITS_AROUND_TARGET = 2;
// How long our area cast stays on the list that the server's confirmation is matched against.
constexpr auto RECENT_CAST_LIFE = std::chrono::seconds(3);

// Without a weapon speed table the configured swing_ms is taken as it is. With one, the time
// follows from the character's class, agility and equipment, and from the timing of the skill or,
// for a swing without a skill, of the weapon.
Session::Clock::duration swing_time(const world::World& w, const AttackSpec& spec, const ClientConfig& config,
                                    Session::Clock::time_point now) {
  if (!config.weapon_speeds) return std::chrono::milliseconds(static_cast<std::int64_t>(config.swing_ms));
  // An effect deadline still stored but already past gives no boost.
  const bool boost = w.own.effect_deadline && *w.own.effect_deadline > now;
  const world::AttackSpeeds speeds =
      world::attack_speeds(w.counters.class_byte, w.counters.agility, w.inventory, *config.weapon_speeds, boost);
  const auto skill = session::swing_skill_number(spec);
  const world::SwingTiming timing = skill ? world::SwingTiming::for_skill(*skill, w.counters.class_byte, w.inventory)
                                          : world::SwingTiming::for_weapon(w.inventory);
  const std::uint64_t ms = world::SwingTiming::duration(timing, speeds.attack, speeds.magic);
  return std::chrono::milliseconds(static_cast<std::int64_t>(ms));
}

bool is_skill_40_cast(const AttackSpec& spec) {
  if (const auto* area = std::get_if<AttackSpec::CasterArea>(&spec.value)) return area->skill == SKILL_40;
  if (const auto* tile = std::get_if<AttackSpec::AtTile>(&spec.value)) return tile->skill == SKILL_40;
  return false;
}

// The heading of a swing without a tile to aim at: the facing direction's own.
region::Heading heading_of_direction(region::Direction direction) {
  // Directions are 32 heading units apart and direction 1 is heading 0, so 2 gives 32 and 0 wraps
  // round to 7 * 32 = 224. Adding 7 instead of subtracting 1 keeps direction 0 from going negative
  // before the remainder.
  return static_cast<region::Heading>(((direction + 7) % 8) * 32);
}

// The target an area request names: the object of an on-target or aimed caster-area swing.
std::optional<ObjectId> area_request_target(const AttackSpec& spec) {
  if (const auto* on = std::get_if<AttackSpec::OnTarget>(&spec.value)) return on->target;
  if (const auto* area = std::get_if<AttackSpec::CasterArea>(&spec.value); area && area->aimed) return area->target;
  return std::nullopt;
}

// A skill on a player goes out as a plain skill request, without extra targets.
bool is_skill_on_player(const world::World& w, const AttackSpec& spec) {
  const auto* on = std::get_if<AttackSpec::OnTarget>(&spec.value);
  return on && !w.monster(on->target) && w.player(on->target);
}

}  // namespace

// Takes over the single pending cast. A refused attack leaves an earlier cast waiting undisturbed;
// only one that passes the check supersedes it, so the check has to come before the earlier caller
// is answered.
asio::awaitable<Step> combat::run(Session& session, C::Attack attack) {
  auto* in = session.in_world();
  if (!in) {
    attack.reply.send(std::unexpected(AttackError{AttackError::NotInWorld}));
    co_return std::nullopt;
  }
  if (auto checked = check_skill_use(*in->world, in->walk.has_value(), attack.spec); !checked) {
    attack.reply.send(std::unexpected(checked.error()));
    co_return std::nullopt;
  }
  answer_pending_cast(in->cast, std::unexpected(AttackError{AttackError::Superseded}));

  const Session::Clock::time_point now = session.now();
  // The swing may not start before next_swing. If that lies 400 ms ahead, the cast waits with that
  // deadline; if it has passed, the turn is now and the requests go out at once.
  const Session::Clock::time_point turn = std::max(in->world->next_swing, now);
  in->cast = PendingCast{turn, std::move(attack.reply), std::move(attack.spec), false};
  if (turn <= now) co_return co_await session.send_attack();
  co_return std::nullopt;
}

// The one deadline has two meanings: until the swing is sent it is the cast's turn, and afterwards
// it is the limit for the server's answer. send_attack() tells the two apart by the awaiting flag.
std::optional<Session::Clock::time_point> Session::swing_due() const {
  const auto* in = in_world();
  if (!in || !in->cast) return std::nullopt;
  return in->cast->deadline;
}

// g++ 12 sees this coroutine's frame allocated by the global operator new and released by Asio's
// frame operator delete, which hands it back to the global one: a matching pair the warning cannot
// see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
asio::awaitable<Step> Session::send_attack() {
  auto* in = in_world();
  if (!in || !in->cast) co_return std::nullopt;
  // A call that finds the swing already sent gives it up as unanswered and never sends it a second
  // time.
  if (in->cast->awaiting) {
    answer_pending_cast(in->cast, std::unexpected(AttackError{AttackError::NoReplyToSwing}));
    co_return std::nullopt;
  }
  world::World& w = *in->world;
  // A copy, because the spec is still read after the writes below, whatever has become of the
  // pending cast by then.
  const AttackSpec spec = in->cast->spec;
  const bool is40 = is_skill_40_cast(spec);
  // Any swing ends what the self cast prepared.
  const bool self_cast_done = std::exchange(w.self_cast_sent, false) && is40;

  // Checked again because the cast may have waited for its turn since run() accepted it, and the
  // world can have changed meanwhile. A refusal here writes nothing, but the self cast's flag is
  // already used up.
  const auto checked = check_skill_use(w, in->walk.has_value(), spec);
  if (!checked) {
    answer_pending_cast(in->cast, std::unexpected(checked.error()));
    co_return std::nullopt;
  }
  const session::CheckedTile tile = *checked;
  const region::TilePos own = session::own_tile(w);
  const region::Direction old_facing = std::to_underlying(w.own.facing);
  region::Direction direction = old_facing;
  std::optional<region::Heading> aimed_heading;
  // A swing without a tile keeps the current facing. With a tile, the direction falls back to the
  // old facing when none can be told between the two tiles, and the heading then falls back to
  // that direction's own.
  if (tile) {
    direction = region::direction_between(own, *tile).value_or(old_facing);
    aimed_heading = region::heading_between(own, *tile);
  }
  const region::Heading heading = aimed_heading.value_or(heading_of_direction(direction));

  const data::SkillInfo* skill = session::swing_skill(spec);
  const bool on_player = is_skill_on_player(w, spec);
  std::optional<std::vector<ObjectId>> extra;
  // For a player target the list stays unset, so no multi-hit request is built later.
  if (!on_player) {
    const std::optional<data::SkillInfo> record = skill ? std::optional{*skill} : std::nullopt;
    extra = session::skill_targets(record, w, spec, tile, heading);
  }
  // Only a skill of the aimed-at-tile kind names the target's tile; the requests of other skills
  // carry our own position.
  const region::TilePos request_tile = skill && skill->area_kind == AIMED_AT_TILE && tile ? *tile : own;

  const Clock::time_point now = this->now();
  // All of this is set before the first write can suspend. An answer arriving during a write then
  // finds the swing awaiting and can settle it, and next_swing already holds back the following
  // attack.
  w.own.facing = proto::msg::Facing{direction};
  w.next_swing = now + swing_time(w, spec, shared().config, now);
  in->cast->awaiting = true;
  in->cast->deadline = now + timings().swing_answer;

  // The turn is written ahead of the swing, and only when the direction differs from the facing
  // held so far.
  if (direction != old_facing) {
    publish_snapshot();
    auto body = proto::msg::build_face(proto::msg::Facing{direction});
    if (Step end = co_await write_request(*this, C1, std::move(body))) co_return end;
  }

  if (const auto* plain = std::get_if<AttackSpec::Plain>(&spec.value)) {
    emit_event(ClientEvent::PlayerAttack{plain->target});
    auto body = proto::msg::build_attack(plain->target, direction);
    co_return co_await write_request(*this, C1, std::move(body));
  }

  // Plain swings have returned above, which is what the dereference relies on.
  const std::uint8_t number = *session::swing_skill_number(spec);
  const bool has_extra = extra && !extra->empty();
  auto multi_hit = has_extra ? proto::msg::build_multi_hit(number, request_tile.x(), request_tile.y(), *extra)
                             : proto::msg::RequestBody{};

  // The player test comes first, so the skill's record is not consulted for a player. A skill that
  // hits around its target is followed by the multi-hit when there are extra targets.
  if (const auto* on = std::get_if<AttackSpec::OnTarget>(&spec.value);
      on && (on_player || skill->area_kind == HITS_AROUND_TARGET)) {
    auto body = proto::msg::build_skill_on_target(number, on->target);
    if (Step end = co_await write_request(*this, C3, std::move(body))) co_return end;
    if (!on_player && has_extra) co_return co_await write_request(*this, C3, std::move(multi_hit));
    co_return std::nullopt;
  }

  // Skill 40 goes out as a cast on ourselves, preceded by the self cast unless that was already
  // sent. It is neither recorded in recent_casts nor followed by a multi-hit here: the
  // AreaSkillUsed handler picks its targets when the server reports the cast.
  if (is40) {
    if (!self_cast_done) {
      auto prepare = proto::msg::build_skill_on_target(SELF_CAST_SKILL, own_id());
      if (Step end = co_await write_request(*this, C3, std::move(prepare))) co_return end;
    }
    auto body = proto::msg::build_skill_on_target(SKILL_40, own_id());
    co_return co_await write_request(*this, C3, std::move(body));
  }

  auto body =
      proto::msg::build_area_skill(number, request_tile.x(), request_tile.y(), heading, area_request_target(spec));
  if (Step end = co_await write_request(*this, C3, std::move(body))) co_return end;
  // The world is looked up afresh because the session may have left it while the write was
  // suspended. The record goes in before the multi-hit, so that the server's report of this cast
  // does not make the AreaSkillUsed handler send the hits again.
  if (auto* still = in_world()) {
    still->recent_casts.drop_expired(now);
    still->recent_casts.record(number, now + RECENT_CAST_LIFE);
  }
  if (has_extra) co_return co_await write_request(*this, C3, std::move(multi_hit));
  co_return std::nullopt;
}
#pragma GCC diagnostic pop

}  // namespace ovrid_client::client

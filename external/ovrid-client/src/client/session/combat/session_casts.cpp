// Buffs, the self cast, summons, the merle and facing: each is checked, sent once and answered
// as soon as its request is written.

#include <utility>

#include "session/combat/combat_routes.hpp"
#include "ovrid_client/world/inventory.hpp"
#include "session/combat/skill_checks.hpp"

namespace ovrid_client::client {
namespace {

using namespace session;

using enum proto::FrameKind;

constexpr proto::msg::ItemCode MERLE{13, 5};

using Fit = std::expected<void, AttackError>;
constexpr Fit NOT_IN_WORLD{std::unexpect, AttackError::NotInWorld};

// A buff or a summon that passed its check goes out as the skill cast on `target`.
asio::awaitable<Step> cast_if_fit(Session& session, Fit fit, std::uint8_t skill, ObjectId target,
                                  ReplySender<void, AttackError> reply) {
  // A refusal is answered here and writes nothing; otherwise the reply travels on to be answered
  // after the write.
  if (!fit) {
    refuse(reply, fit.error());
    co_return std::nullopt;
  }
  auto body = proto::msg::build_skill_on_target(skill, target);
  co_return co_await write_then_answer(session, C3, std::move(body), std::move(reply));
}

}  // namespace

asio::awaitable<Step> combat::run(Session& session, C::CastBuff command) {
  const auto* in = session.in_world();
  const Fit fit = in ? check_buff_cast(*in->world, session.own_id(), command.skill, command.player) : NOT_IN_WORLD;
  co_return co_await cast_if_fit(session, fit, command.skill, command.player, std::move(command.reply));
}

// Marks the self cast as sent and writes it. The mark serves only the next swing: send_attack()
// clears it whatever the skill, so a different swing in between makes the following skill-40 swing
// send its own self cast again.
asio::awaitable<Step> combat::run(Session& session, C::CastSelfSkill command) {
  auto* in = session.in_world();
  if (!in) {
    refuse(command.reply, AttackError{AttackError::NotInWorld});
    co_return std::nullopt;
  }
  // The self cast is checked as an unaimed swing of skill 40, so it is refused whenever the swing
  // it prepares would be.
  const AttackSpec prepared{AttackSpec::CasterArea{false, 0, SKILL_40}};
  if (auto fit = check_skill_use(*in->world, in->walk.has_value(), prepared); !fit) {
    refuse(command.reply, fit.error());
    co_return std::nullopt;
  }
  // The next skill-40 swing then skips its own preparing cast.
  in->world->self_cast_sent = true;
  auto body = proto::msg::build_skill_on_target(SELF_CAST_SKILL, session.own_id());
  co_return co_await write_then_answer(session, C3, std::move(body), std::move(command.reply));
}

// A summon names no target of its own; it goes out as a skill cast on our own character.
asio::awaitable<Step> combat::run(Session& session, C::Summon command) {
  const auto* in = session.in_world();
  const Fit fit = in ? check_summon(*in->world, command.skill) : NOT_IN_WORLD;
  co_return co_await cast_if_fit(session, fit, command.skill, session.own_id(), std::move(command.reply));
}

asio::awaitable<Step> combat::run(Session& session, C::PetCommand command) {
  const auto* in = session.in_world();
  if (!in) {
    refuse(command.reply, PetError{PetError::NotInWorld});
    co_return std::nullopt;
  }
  // An empty left hand and one holding another item are refused alike. This check precedes the
  // target check, so an attack order with neither merle nor target is answered NoMerle.
  const proto::msg::ItemRecord* left = world::item_in(in->world->inventory, world::LEFT_HAND_SLOT);
  if (!left || left->code() != MERLE) {
    refuse(command.reply, PetError{PetError::NoMerle});
    co_return std::nullopt;
  }
  // Only the order to attack a target needs one; the other orders pass with or without it.
  if (command.command == proto::msg::PetOrder::AttackTarget && !command.target) {
    refuse(command.reply, PetError{PetError::NoMerleTarget});
    co_return std::nullopt;
  }
  auto body = proto::msg::build_pet_command(command.command, command.target);
  co_return co_await write_then_answer(session, C1, std::move(body), std::move(command.reply));
}

asio::awaitable<Step> combat::run(Session& session, C::Face command) {
  auto* in = session.in_world();
  if (!in) {
    refuse(command.reply, FaceError{FaceError::NotInWorld});
    co_return std::nullopt;
  }
  // Facing is refused during a walk, before any state is touched.
  if (in->walk) {
    refuse(command.reply, FaceError{FaceError::Walking});
    co_return std::nullopt;
  }
  // The new facing is held and published without waiting for the server. send_attack() compares
  // against this value, so a later swing in the same direction writes no face request of its own.
  // The request is written here even if the direction is unchanged.
  in->world->own.facing = command.direction;
  session.publish_snapshot();
  auto body = proto::msg::build_face(command.direction);
  co_return co_await write_then_answer(session, C1, std::move(body), std::move(command.reply));
}

}  // namespace ovrid_client::client

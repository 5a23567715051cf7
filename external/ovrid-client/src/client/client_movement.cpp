// Walking, facing, attacks, skills, the pet, teleport, gates and pick-up.
#include "ovrid_client/client/client.hpp"
#include "request.hpp"

namespace ovrid_client::client {

// An empty start or step_ms travels on as empty; no default is filled in here.
Request<region::TilePos, WalkError> Client::walk(std::vector<region::Direction> steps,
                                                 std::optional<region::Tile> start,
                                                 std::optional<std::uint64_t> step_ms) {
  return request(ClientCommand::Walk{{}, std::move(steps), start, step_ms});
}

Request<void, FaceError> Client::face(proto::msg::Facing direction) {
  return request(ClientCommand::Face{{}, direction});
}

// The plain, targeted, tile and area attacks below all end here and differ only in the AttackSpec
// they build. Buffs, self skills and summons have commands of their own.
Request<std::uint16_t, AttackError> Client::attack(AttackSpec spec) {
  return request(ClientCommand::Attack{{}, std::move(spec)});
}

Request<void, AttackError> Client::cast_buff(std::uint8_t skill, ObjectId player) {
  return request(ClientCommand::CastBuff{{}, skill, player});
}

// Takes no skill number, unlike cast_buff and summon.
Request<void, AttackError> Client::cast_self_skill() { return request(ClientCommand::CastSelfSkill{}); }

Request<void, AttackError> Client::summon(std::uint8_t skill) { return request(ClientCommand::Summon{{}, skill}); }

// The target may be empty, so an order can be given without naming one.
Request<void, PetError> Client::pet_command(proto::msg::PetOrder order, std::optional<ObjectId> target) {
  return request(ClientCommand::PetCommand{{}, order, target});
}

Request<region::TilePos, TeleportError> Client::teleport(std::uint8_t x, std::uint8_t y) {
  return request(ClientCommand::Teleport{{}, x, y});
}

Request<region::TilePos, MoveGateError> Client::move_gate(std::uint8_t gate) {
  return request(ClientCommand::MoveGate{{}, gate});
}

Request<PickedUp, PickUpError> Client::pick_up(ObjectId ground_item) {
  return request(ClientCommand::PickUp{{}, ground_item});
}
// Always names the start tile and leaves the step time empty: a start of 120, 130 becomes
// walk(steps, Tile{120, 130}, nullopt).
Request<region::TilePos, WalkError> Client::walk_to(std::vector<region::Direction> steps, std::uint8_t start_x,
                                                    std::uint8_t start_y) {
  return walk(std::move(steps), region::Tile{start_x, start_y}, std::nullopt);
}

Request<std::uint16_t, AttackError> Client::attack_object(ObjectId target) { return attack(AttackSpec::Plain{target}); }

Request<std::uint16_t, AttackError> Client::cast_on_object(ObjectId target, std::uint8_t skill) {
  return attack(AttackSpec::OnTarget{target, skill});
}

// The leading true goes with a real target id; cast_area_skill passes false and id 0 instead.
Request<std::uint16_t, AttackError> Client::cast_area_on_object(ObjectId target, std::uint8_t skill) {
  return attack(AttackSpec::CasterArea{true, target, skill});
}

// The skill is last here but first in AtTile: cast_at_tile(120, 130, 9) builds AtTile{9, 120,
// 130}. All three are bytes, so a wrong order would still compile.
Request<std::uint16_t, AttackError> Client::cast_at_tile(std::uint8_t x, std::uint8_t y, std::uint8_t skill) {
  return attack(AttackSpec::AtTile{skill, x, y});
}

// Waits for attack itself instead of returning its request, because the result type differs: an
// error is passed on, the number of a successful attack is dropped.
Request<void, AttackError> Client::cast_area_skill(std::uint8_t skill) {
  auto damage = co_await attack(AttackSpec::CasterArea{false, 0, skill});
  if (!damage) {
    co_return std::unexpected(damage.error());
  }
  // A default-built expected<void, ...> means success.
  co_return std::expected<void, AttackError>{};
}

}  // namespace ovrid_client::client

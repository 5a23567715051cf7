// Walking, facing, attacks, skills, the pet, teleport, gates and pick-up.
#include "ovrid_client/client/client.hpp"
#include "request.hpp"

namespace ovrid_client::client {

Request<region::TilePos, WalkError> Client::walk(std::vector<region::Direction> steps,
                                                 std::optional<region::Tile> start,
                                                 std::optional<std::uint64_t> step_ms) {
  ClientCommand::Walk command;
  command.steps = std::move(steps);
  command.start = start;
  command.step_ms = step_ms;
  return request(std::move(command));
}

Request<void, FaceError> Client::face(proto::msg::Facing direction) {
  ClientCommand::Face command;
  command.direction = direction;
  return request(std::move(command));
}

Request<std::uint16_t, AttackError> Client::attack(AttackSpec spec) {
  ClientCommand::Attack command;
  command.spec = std::move(spec);
  return request(std::move(command));
}

Request<void, AttackError> Client::cast_buff(std::uint8_t skill, ObjectId player) {
  ClientCommand::CastBuff command;
  command.skill = skill;
  command.player = player;
  return request(std::move(command));
}

Request<void, AttackError> Client::cast_self_skill() { return request(ClientCommand::CastSelfSkill{}); }

Request<void, AttackError> Client::summon(std::uint8_t skill) {
  ClientCommand::Summon command;
  command.skill = skill;
  return request(std::move(command));
}

Request<void, PetError> Client::pet_command(proto::msg::PetOrder order, std::optional<ObjectId> target) {
  ClientCommand::PetCommand command;
  command.command = order;
  command.target = target;
  return request(std::move(command));
}

Request<region::TilePos, TeleportError> Client::teleport(std::uint8_t x, std::uint8_t y) {
  ClientCommand::Teleport command;
  command.x = x;
  command.y = y;
  return request(std::move(command));
}

Request<region::TilePos, MoveGateError> Client::move_gate(std::uint8_t gate) {
  ClientCommand::MoveGate command;
  command.gate = gate;
  return request(std::move(command));
}

Request<PickedUp, PickUpError> Client::pick_up(ObjectId ground_item) {
  ClientCommand::PickUp command;
  command.item = ground_item;
  return request(std::move(command));
}
Request<region::TilePos, WalkError> Client::walk_to(std::vector<region::Direction> steps, std::uint8_t start_x,
                                                    std::uint8_t start_y) {
  return walk(std::move(steps), region::Tile{start_x, start_y}, std::nullopt);
}

Request<std::uint16_t, AttackError> Client::attack_object(ObjectId target) { return attack(AttackSpec::Plain{target}); }

Request<std::uint16_t, AttackError> Client::cast_on_object(ObjectId target, std::uint8_t skill) {
  return attack(AttackSpec::OnTarget{target, skill});
}

Request<std::uint16_t, AttackError> Client::cast_area_on_object(ObjectId target, std::uint8_t skill) {
  return attack(AttackSpec::CasterArea{true, target, skill});
}

Request<std::uint16_t, AttackError> Client::cast_at_tile(std::uint8_t x, std::uint8_t y, std::uint8_t skill) {
  return attack(AttackSpec::AtTile{skill, x, y});
}

Request<void, AttackError> Client::cast_area_skill(std::uint8_t skill) {
  auto damage = co_await attack(AttackSpec::CasterArea{false, 0, skill});
  if (!damage) {
    co_return std::unexpected(damage.error());
  }
  co_return std::expected<void, AttackError>{};
}

}  // namespace ovrid_client::client

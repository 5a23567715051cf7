// Requests that move the character, fight, and command the pet.
#include <algorithm>
#include <utility>

#include "body_writer.hpp"

namespace ovrid_client::proto::msg {

using detail::BodyWriter;

namespace {

// Sent in the id field when there is no target, so the body keeps its length.
constexpr std::uint16_t NO_TARGET = 0xFFFF;
constexpr std::uint8_t ATTACK_ACTION = 0x78;
constexpr std::uint8_t FACE_ACTION = 0x7A;
constexpr std::size_t MAX_MULTI_HIT_TARGETS = 255;

// Puts the low three bits of a direction into bits 4 to 6: 5 gives 0x50, and so does 13, as its
// higher bit is masked off.
constexpr std::uint8_t high_direction(std::uint8_t direction) { return (direction << 4) & 0x70; }

}  // namespace

RequestBody build_face(Facing direction) {
  return {0x18, static_cast<std::uint8_t>(std::to_underlying(direction) & 7), FACE_ACTION};
}

RequestBody build_skill_on_target(std::uint8_t skill, ObjectId target) {
  return BodyWriter{0x00, 0x19, skill}.u16_be(target).take();
}

// Shares its command with build_teleport: a gate move leaves the coordinates zero, and a teleport
// sends gate 0 with real coordinates.
RequestBody build_gate_move(std::uint8_t gate) { return {0x00, 0x1C, gate, 0x00, 0x00}; }
RequestBody build_teleport(std::uint8_t x, std::uint8_t y) { return {0x00, 0x1C, 0x00, x, y}; }

RequestBody build_multi_hit(std::uint8_t skill, std::uint8_t x, std::uint8_t y, std::span<const ObjectId> targets) {
  // The count travels in one byte, so targets past the 255th are dropped. Counting the cut span
  // keeps the count equal to the records written.
  const auto sent = targets.first(std::min(targets.size(), MAX_MULTI_HIT_TARGETS));
  BodyWriter body{0x00, 0x1D, skill, x, y, 0x00, static_cast<std::uint8_t>(sent.size())};
  for (ObjectId target : sent) body.u16_be(target).u8(0x00);
  return body.take();
}

RequestBody build_area_skill(std::uint8_t skill, std::uint8_t x, std::uint8_t y, std::uint8_t direction,
                             std::optional<ObjectId> target) {
  return BodyWriter{0x00, 0x1E, skill, x, y, direction, 0x00, 0x00}.u16_be(target.value_or(NO_TARGET)).u8(0x00).take();
}

RequestBody build_pick_up(ObjectId ground_item) { return BodyWriter{0x00, 0x22}.u16_be(ground_item).take(); }

RequestBody build_walk(std::uint8_t x, std::uint8_t y, std::span<const std::uint8_t> directions) {
  const auto steps = directions.first(std::min(directions.size(), MAX_WALK_STEPS));
  // Without steps there is no first direction to read, so only the position and a zero byte are
  // sent.
  if (steps.empty()) return {0xD7, x, y, 0x00};
  // The step count shares this byte with the first direction, so MAX_WALK_STEPS must fit in four
  // bits. Directions 2, 3, 5 give the header byte 0x23, then the packed bytes 0x23 and 0x50.
  BodyWriter body{0xD7, x, y, static_cast<std::uint8_t>(high_direction(steps[0]) | steps.size())};
  // The first direction goes into the header and again into the first packed byte.
  for (std::size_t k = 0; k < steps.size(); k += 2) {
    // An odd last step leaves a zero low half, which looks like direction 0; the count in the
    // header tells them apart.
    const std::uint8_t second = k + 1 < steps.size() ? steps[k + 1] & 7 : 0;
    body.u8(high_direction(steps[k]) | second);
  }
  return body.take();
}

RequestBody build_attack(ObjectId target, std::uint8_t direction) {
  return BodyWriter{0xD9}.u16_be(target).u8(ATTACK_ACTION).u8(direction & 7).take();
}

RequestBody build_pet_command(PetOrder command, std::optional<ObjectId> target) {
  // A target given with another order is ignored, and AttackTarget without a target sends
  // NO_TARGET.
  const std::uint16_t sent = command == PetOrder::AttackTarget && target ? *target : NO_TARGET;
  return BodyWriter{0xA7, 0x00, std::to_underlying(command)}.u16_be(sent).take();
}

RequestBody build_pet_info_request(std::uint8_t key_1, std::uint8_t key_2) { return {0xA9, 0x00, key_1, key_2}; }

}  // namespace ovrid_client::proto::msg

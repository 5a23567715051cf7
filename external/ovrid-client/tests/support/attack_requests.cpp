/*
 * Builds the requests a script expects from the client around an attack. Each function pairs a
 * readable label with the frame kind and the bytes made by the library's own request builder, and
 * hands all three to exactly(). A changed argument therefore changes the expected bytes as well as
 * the label.
 */
#include "attack_requests.hpp"

#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_client::test::attack {
namespace {

using proto::FrameKind;
using script::exactly;

std::string id_text(ObjectId id) { return std::to_string(id); }

}  // namespace

Request face(std::uint8_t direction) {
  return exactly("face " + std::to_string(direction), FrameKind::C1, proto::msg::build_face(proto::msg::Facing{direction}));
}

Request attack(ObjectId target, std::uint8_t direction) {
  return exactly("attack " + id_text(target) + " toward " + std::to_string(direction), FrameKind::C1,
                    proto::msg::build_attack(target, direction));
}

Request skill_on_target(std::uint8_t skill, ObjectId target) {
  return exactly("skill " + std::to_string(skill) + " on " + id_text(target), FrameKind::C3,
                    proto::msg::build_skill_on_target(skill, target));
}

Request area_skill(std::uint8_t skill, std::uint8_t x, std::uint8_t y, std::uint8_t heading,
                   std::optional<ObjectId> target) {
  // The label leaves out the optional target, which goes only into the expected bytes.
  return exactly("area skill " + std::to_string(skill) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                        ") heading " + std::to_string(heading),
                    FrameKind::C3, proto::msg::build_area_skill(skill, x, y, heading, target));
}

Request multi_hit(std::uint8_t skill, std::uint8_t x, std::uint8_t y, std::span<const ObjectId> targets) {
  std::string ids;
  // The space is added only once the list has text: ids 5 and 9 give "5 9", and no targets give
  // empty brackets.
  for (ObjectId id : targets) ids += (ids.empty() ? "" : " ") + id_text(id);
  return exactly("multi-hit " + std::to_string(skill) + " [" + ids + "]", FrameKind::C3,
                    proto::msg::build_multi_hit(skill, x, y, targets));
}

Request pet_command(std::uint8_t command, std::optional<ObjectId> target) {
  return exactly("pet command " + std::to_string(command), FrameKind::C1,
                    proto::msg::build_pet_command(proto::msg::PetOrder{command}, target));
}

}  // namespace ovrid_client::test::attack

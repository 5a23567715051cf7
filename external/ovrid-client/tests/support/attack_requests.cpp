#include "attack_requests.hpp"

#include <algorithm>

#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_client::test::attack {
namespace {

using proto::FrameKind;

std::string id_text(ObjectId id) { return std::to_string(id); }

}  // namespace

Request request_of(std::string name, FrameKind kind, Bytes body) {
  const std::size_t head_at = kind == FrameKind::C1 ? 0 : 1;
  std::optional<std::uint8_t> sub;
  Request wanted = script::request(std::move(name), kind, body.at(head_at), sub);
  wanted.check = [body = std::move(body)](const ClientFrame& frame,
                                          const ServerCrypto&) -> std::optional<std::string> {
    const auto& plain = frame.plain;
    const bool padded_copy = plain.size() >= body.size() && std::ranges::equal(body, std::span{plain}.first(body.size())) &&
                             std::ranges::all_of(std::span{plain}.subspan(body.size()), [](std::uint8_t b) { return b == 0; });
    if (padded_copy) return std::nullopt;
    return "body " + to_hex(plain) + ", wanted " + to_hex(body);
  };
  return wanted;
}

Request face(std::uint8_t direction) {
  return request_of("face " + std::to_string(direction), FrameKind::C1, proto::msg::build_face(direction));
}

Request attack(ObjectId target, std::uint8_t direction) {
  return request_of("attack " + id_text(target) + " toward " + std::to_string(direction), FrameKind::C1,
                    proto::msg::build_attack(target, direction));
}

Request skill_on_target(std::uint8_t skill, ObjectId target) {
  return request_of("skill " + std::to_string(skill) + " on " + id_text(target), FrameKind::C3,
                    proto::msg::build_skill_on_target(skill, target));
}

Request area_skill(std::uint8_t skill, std::uint8_t x, std::uint8_t y, std::uint8_t heading,
                   std::optional<ObjectId> target) {
  return request_of("area skill " + std::to_string(skill) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                        ") heading " + std::to_string(heading),
                    FrameKind::C3, proto::msg::build_area_skill(skill, x, y, heading, target));
}

Request multi_hit(std::uint8_t skill, std::uint8_t x, std::uint8_t y, std::span<const ObjectId> targets) {
  std::string ids;
  for (ObjectId id : targets) ids += (ids.empty() ? "" : " ") + id_text(id);
  return request_of("multi-hit " + std::to_string(skill) + " [" + ids + "]", FrameKind::C3,
                    proto::msg::build_multi_hit(skill, x, y, targets));
}

Request pet_command(std::uint8_t command, std::optional<ObjectId> target) {
  return request_of("pet command " + std::to_string(command), FrameKind::C1,
                    proto::msg::build_pet_command(command, target));
}

}  // namespace ovrid_client::test::attack

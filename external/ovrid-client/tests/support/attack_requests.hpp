#pragma once
// The requests of a swing, a buff, a summon, a merle order and a turn, matched byte for byte.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "client_requests.hpp"
#include "hex.hpp"
#include "ovrid_client/object_id.hpp"

namespace ovrid_client::test::attack {

using script::Request;

[[nodiscard]] Request face(std::uint8_t direction);
[[nodiscard]] Request attack(ObjectId target, std::uint8_t direction);
[[nodiscard]] Request skill_on_target(std::uint8_t skill, ObjectId target);
[[nodiscard]] Request area_skill(std::uint8_t skill, std::uint8_t x, std::uint8_t y, std::uint8_t heading,
                                 std::optional<ObjectId> target);
[[nodiscard]] Request multi_hit(std::uint8_t skill, std::uint8_t x, std::uint8_t y, std::span<const ObjectId> targets);
[[nodiscard]] Request pet_command(std::uint8_t command, std::optional<ObjectId> target);

}  // namespace ovrid_client::test::attack

#pragma once
// The sounds of characters: their cries when hit, their weapon swings and their skills.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ovrid_client/proto/msg/item.hpp"
#include "sound/random.hpp"

namespace ovrid_gui::sound {

using ovrid_client::proto::msg::ItemCode;

// The cry of a hit character by its class byte; a rider only now and then groans. None: silence.
[[nodiscard]] std::optional<std::string_view> pain_sound(std::uint8_t class_byte, bool riding, RandomSource& random);

// The swing sounds of what the hands hold: zero, one or two names, of which the caller picks one.
[[nodiscard]] std::span<const std::string_view> swing_sound(std::optional<ItemCode> right, std::optional<ItemCode> left);

// The sound of a skill by its number; none outside 1 to 65 and for the silent ones.
[[nodiscard]] std::optional<std::string_view> skill_sound(std::uint8_t skill);

}  // namespace ovrid_gui::sound

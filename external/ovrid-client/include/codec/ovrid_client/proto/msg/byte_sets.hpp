#pragma once
// Closed sets that travel as one byte in requests and server messages. Their underlying type is the
// byte, so any byte converts without undefined behaviour; decoders let only the named values through.

#include <cstdint>

namespace ovrid_client::proto::msg {

// The add-point request and its confirmation.
enum class Stat : std::uint8_t { Strength, Agility, Vitality, Energy, Command };

// The merle's orders and the mode the server reports; only AttackTarget names a target.
enum class PetOrder : std::uint8_t { Follow, AttackAny, AttackWithOwner, AttackTarget };

// The way a character faces; north is toward smaller y. A stored facing keeps the whole byte it
// was given (a walk's last step, a face command), and only its low three bits name the direction.
enum class Facing : std::uint8_t { NorthWest, North, NorthEast, East, SouthEast, South, SouthWest, West };

}  // namespace ovrid_client::proto::msg

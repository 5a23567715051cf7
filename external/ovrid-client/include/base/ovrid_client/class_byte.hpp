#pragma once

#include <cstdint>

namespace ovrid_client {

// A character's class byte as the server sends it. The top three bits are the class family
// (0 dw, 1 dk, 2 elf, 3 mg, 4 dl); families 3 and 4 are the event tiers' special classes.
using ClassByte = std::uint8_t;

[[nodiscard]] constexpr std::uint8_t class_family(ClassByte byte) { return byte >> 5; }

}  // namespace ovrid_client

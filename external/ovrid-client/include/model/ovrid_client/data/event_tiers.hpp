#pragma once
// The level brackets of the Castle (Verad Erizad) and Square (Reror Ovorez) events, their maps,
// and the look of the castle cloak.

#include <cstdint>
#include <optional>

#include "ovrid_client/class_byte.hpp"

namespace ovrid_client::data {

// Classes 0x60 to 0x9F (families 3 and 4) have brackets of their own.
[[nodiscard]] constexpr bool is_special_class(ClassByte class_byte) { return class_byte >= 0x60 && class_byte <= 0x9F; }

// The tier (1 to 7) whose bracket holds the level, or none.
[[nodiscard]] std::optional<std::uint8_t> verad_erizad_tier(ClassByte class_byte, std::uint16_t level);
// The tier (1 to 6) whose bracket holds the level, or none.
[[nodiscard]] std::optional<std::uint8_t> reror_ovorez_tier(ClassByte class_byte, std::uint16_t level);

// Castle level 1 to 7 for maps 11 to 17.
[[nodiscard]] std::optional<std::uint8_t> verad_erizad_of_map(std::uint8_t map);
[[nodiscard]] bool reror_ovorez_of_map(std::uint8_t map);

// The packed look the application draws for a castle level: bytes 1, level, 0, 6 from the lowest
// byte up; level 7 has 1 as its third byte.
[[nodiscard]] std::uint32_t cloak_look(std::uint8_t castle_level);

}  // namespace ovrid_client::data

#pragma once
// Which effect a skill shows and how long each effect runs. There are 32 effect kinds, 0 to 31;
// a few kinds have sub-forms (variants) that change their length or drawing.

#include <chrono>
#include <cstdint>
#include <optional>

namespace ovrid_gui::casts {

inline constexpr std::uint8_t CAST_KIND_COUNT = 32;
inline constexpr std::uint8_t NO_CAST = 255;

// Kinds pushed by the applier itself rather than by a skill.
inline constexpr std::uint8_t WHIRL_KIND = 0;
inline constexpr std::uint8_t NOVA_KIND = 4;
inline constexpr std::uint8_t ARRIVAL_KIND = 6;
inline constexpr std::uint8_t SHOT_KIND = 26;
inline constexpr std::uint8_t LEVEL_UP_KIND = 30;
inline constexpr std::uint8_t ITEM_BURST_KIND = 31;

struct CastForm {
  std::uint8_t kind = NO_CAST;
  std::uint8_t variant = 0;
  friend bool operator==(const CastForm&, const CastForm&) = default;
};

// The effect of skills 1 to 65; none for a skill without one and for any other number.
[[nodiscard]] std::optional<CastForm> skill_cast(std::uint8_t skill);

// Kinds 27, 28 and 29: the arrows.
[[nodiscard]] constexpr bool is_arrow_kind(std::uint8_t kind) { return kind >= 27 && kind <= 29; }
[[nodiscard]] bool is_arrow_cast(std::uint8_t skill);

// How long an effect of the kind and variant runs; kind must be below CAST_KIND_COUNT.
[[nodiscard]] std::chrono::milliseconds cast_duration(std::uint8_t kind, std::uint8_t variant);

}  // namespace ovrid_gui::casts

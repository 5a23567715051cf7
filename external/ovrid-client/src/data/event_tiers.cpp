/*
 * Works out event tiers from class and level, and recognises event maps by their number. The class
 * byte selects one of two bracket tables, and the one-based position of the bracket that holds the
 * level is the tier.
 */
#include "ovrid_client/data/event_tiers.hpp"

#include <array>
#include <span>

namespace ovrid_client::data {

namespace {

struct Bracket {
  std::uint16_t lowest;
  std::uint16_t highest;  // 65535: no upper bound
};

constexpr std::uint16_t unbounded = 65535;

// The brackets of a table adjoin without gaps and the last is open, so only a level below the
// first bracket has no tier.
constexpr std::array<Bracket, 7> castle_special{
    {{10, 60}, {61, 110}, {111, 160}, {161, 210}, {211, 260}, {261, 310}, {311, unbounded}}};
constexpr std::array<Bracket, 7> castle_normal{
    {{15, 80}, {81, 130}, {131, 180}, {181, 230}, {231, 280}, {281, 330}, {331, unbounded}}};
constexpr std::array<Bracket, 6> square_special{{{15, 110}, {111, 160}, {161, 210}, {211, 260}, {261, 310}, {311, unbounded}}};
constexpr std::array<Bracket, 6> square_normal{{{15, 130}, {131, 180}, {181, 230}, {231, 280}, {281, 330}, {331, unbounded}}};

// For level 120, castle_special matches 111 to 160 at index 2 and gives tier 3, while
// castle_normal matches 81 to 130 and gives tier 2.
std::optional<std::uint8_t> tier_of(std::span<const Bracket> brackets, std::uint16_t level) {
  for (std::size_t i = 0; i < brackets.size(); ++i) {
    if (level >= brackets[i].lowest && level <= brackets[i].highest) return static_cast<std::uint8_t>(i + 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint8_t> verad_erizad_tier(ClassByte class_byte, std::uint16_t level) {
  return tier_of(is_special_class(class_byte) ? std::span<const Bracket>{castle_special} : castle_normal, level);
}

std::optional<std::uint8_t> reror_ovorez_tier(ClassByte class_byte, std::uint16_t level) {
  return tier_of(is_special_class(class_byte) ? std::span<const Bracket>{square_special} : square_normal, level);
}

std::optional<std::uint8_t> verad_erizad_of_map(std::uint8_t map) {
  if (map < 11 || map > 17) return std::nullopt;
  return static_cast<std::uint8_t>(map - 10);
}

bool reror_ovorez_of_map(std::uint8_t map) { return map == 9 || map == 32; }

std::uint32_t cloak_look(std::uint8_t castle_level) {
  const std::uint32_t third = castle_level == 7 ? 1 : 0;
  // Packs four bytes, lowest first: 1, the castle level, the flag for level 7, and 6. Level 3
  // gives 0x06000301 and level 7 gives 0x06010701.
  return 1U | static_cast<std::uint32_t>(castle_level) << 8 | third << 16 | 6U << 24;
}

}  // namespace ovrid_client::data

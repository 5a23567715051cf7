#pragma once
// The attack lines of a monster's look file, in any order and anywhere in the file:
//
//   attack = over         lunge, over, up or shoot; at most one, and needed by the others
//   part = 10 1 13 5      cells that move: left top right bottom, inclusive; may be repeated
//   grip = 10.5 6.5       the point the part turns about, in cells; the last one counts
//   under = b             the letter left where the part was; the last one counts
//
// over and up need a part and a grip and may have an under; shoot needs a part and takes nothing
// else; lunge takes nothing.

#include <cstdint>
#include <expected>
#include <optional>
#include <vector>

#include "arts/look/look.hpp"
#include "arts/parse/look_file.hpp"

namespace ovrid_gui::arts::parse {

struct AttackLines {
  AttackKind kind = AttackKind::Lunge;
  std::vector<CellRect> parts;  // in the order given
  std::optional<Grip> grip;
  std::optional<char> under;
};

// None when the file has no attack lines at all; the picture is `width` by `height` cells.
[[nodiscard]] std::expected<std::optional<AttackLines>, LookFault> parse_attacks(const ParsedLook& look,
                                                                                std::uint32_t width,
                                                                                std::uint32_t height);

}  // namespace ovrid_gui::arts::parse

#pragma once
// What the world view asks of a look: its attack, whether it shoots, and the look of a monster
// class. Each query takes the user look registry, by default the one set at start-up.

#include <cstdint>
#include <optional>

#include "arts/look/look.hpp"
#include "arts/looks.hpp"

namespace ovrid_gui::arts {

// The attack of the look whose rows these are: a built-in look's, else a user mob look's.
[[nodiscard]] std::optional<LookAttack> look_attack(PictureRows rows, const Looks* registry = looks());
[[nodiscard]] bool has_look_attack(const Look& look, const Looks* registry = looks());
// Whether a monster drawn with the look attacks by shooting. For a user look this is decided by
// the built-in look it replaces, whatever attack lines its file gives.
[[nodiscard]] bool look_shoots(const Look& look, const Looks* registry = looks());
// The look of a monster class: the look of its Castle kind's name for kinds 0 to 5, else that of
// the first class-table row listing it; a user look of that name before the built-in one; none
// for a class without a row.
[[nodiscard]] std::optional<Look> class_look(std::uint16_t monster_class, const Looks* registry = looks());
// Whether a monster class shoots, by its look in the registry set at start-up; none without a look.
[[nodiscard]] std::optional<bool> monster_look_shoots(std::uint16_t monster_class);

}  // namespace ovrid_gui::arts

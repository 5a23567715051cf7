#pragma once
// The look a monster, NPC, pet or summon is drawn (and hit) with: its class's look, a user's look
// of that name first, with the fallback figures where no look exists. A summon always wears the
// summon palette, so its owner's creatures stand out from the wild ones.

#include "arts/look/look.hpp"
#include "arts/looks.hpp"
#include "ovrid_client/world/view_records.hpp"

namespace ovrid_gui::arts {

// Someone's creature: the record carries a non-empty owner name.
[[nodiscard]] bool has_owner(const ovrid_client::world::Monster& monster);

[[nodiscard]] arts::Look mob_look(const ovrid_client::world::Monster& monster,
                                  const arts::Looks* registry = arts::looks());

}  // namespace ovrid_gui::arts

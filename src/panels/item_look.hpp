#pragma once
// The look an item is painted with. The item tables keep their pictures' colours straight; the
// painters take them premultiplied.

#include <optional>

#include "arts/look/look.hpp"
#include "arts/looks.hpp"
#include "items/item_art.hpp"

namespace ovrid_gui::panels {

[[nodiscard]] arts::Look item_look(const items::ItemPicture& picture);

// The user's own look of the item when the registry holds one, else its built-in picture; none
// for a code that no item family lists.
[[nodiscard]] std::optional<arts::Look> item_art_look(const items::ItemRecord& item,
                                                      const arts::Looks* registry = arts::looks());

}  // namespace ovrid_gui::panels

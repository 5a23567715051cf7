#pragma once
// The item tables keep their pictures' colours straight; the painters take them premultiplied.

#include "arts/look.hpp"
#include "items/item_art.hpp"

namespace ovrid_gui::world::panels {

[[nodiscard]] arts::Look item_look(const items::ItemPicture& picture);

}  // namespace ovrid_gui::world::panels

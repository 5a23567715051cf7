#pragma once
// The names a look file may carry: the built-in monster and NPC looks, and the item looks by
// family (the arts folder's items/ sub-folders).

#include <optional>
#include <span>
#include <string_view>

#include "items/item_art.hpp"

namespace ovrid_gui::arts {

// Every built-in look name: the class table's names in table order, then the six Castle looks'.
[[nodiscard]] std::span<const std::string_view> mob_look_names();
// The first built-in look name equal to `name`.
[[nodiscard]] std::optional<std::string_view> find_monster_name(std::string_view name);

// The item of a look name in one family, or in any family.
[[nodiscard]] const items::ItemArtEntry* sheet_entry(std::string_view family, std::string_view name);
[[nodiscard]] const items::ItemArtEntry* sheet_entry_anywhere(std::string_view name);
// The first item look name of the family equal to `name`.
[[nodiscard]] std::optional<std::string_view> find_sheet_name(std::string_view family, std::string_view name);
// Whether `name` is one of the item families.
[[nodiscard]] bool is_family(std::string_view name);
[[nodiscard]] std::string_view family_of(const items::ItemArtEntry& entry);

}  // namespace ovrid_gui::arts

#include "arts/look_names.hpp"

#include <algorithm>
#include <array>

#include "arts/builtin_looks.hpp"

namespace ovrid_gui::arts {
namespace {

constexpr std::array<std::string_view, MOB_LOOKS.size() + CASTLE_LOOK_NAMES.size()> all_mob_look_names() {
  std::array<std::string_view, MOB_LOOKS.size() + CASTLE_LOOK_NAMES.size()> names{};
  std::size_t at = 0;
  for (const MobLookRow& row : MOB_LOOKS) names[at++] = row.name;
  for (std::string_view name : CASTLE_LOOK_NAMES) names[at++] = name;
  return names;
}

}  // namespace

std::span<const std::string_view> mob_look_names() {
  static const auto names = all_mob_look_names();
  return names;
}

std::optional<std::string_view> find_monster_name(std::string_view name) {
  const auto names = mob_look_names();
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return *found;
}

std::string_view family_of(const items::ItemArtEntry& entry) { return items::item_art_categories()[entry.category]; }

bool is_family(std::string_view name) { return std::ranges::find(items::item_art_categories(), name) != items::item_art_categories().end(); }

const items::ItemArtEntry* sheet_entry(std::string_view family, std::string_view name) {
  const auto table = items::item_art_table();
  const auto found = std::ranges::find_if(
      table, [&](const items::ItemArtEntry& entry) { return entry.look == name && family_of(entry) == family; });
  return found == table.end() ? nullptr : &*found;
}

const items::ItemArtEntry* sheet_entry_anywhere(std::string_view name) {
  const auto table = items::item_art_table();
  const auto found = std::ranges::find(table, name, &items::ItemArtEntry::look);
  return found == table.end() ? nullptr : &*found;
}

std::optional<std::string_view> find_sheet_name(std::string_view family, std::string_view name) {
  const items::ItemArtEntry* entry = sheet_entry(family, name);
  if (entry == nullptr) return std::nullopt;
  return entry->look;
}

}  // namespace ovrid_gui::arts

/*
 * Scans groups and entries in order and returns pointers into the caller's lists, which must
 * outlive the result.
 */
#include "text/named_list.hpp"

namespace ovrid_gui::text {

std::optional<FoundEntry> find_by_name(std::span<const NamedGroup> groups, std::optional<std::string_view> group,
                                       std::optional<std::string_view> entry) {
  if (!group && !entry) return std::nullopt;
  for (const NamedGroup& g : groups) {
    if (group && g.name != *group) continue;
    for (const NamedEntry& e : g.entries) {
      // Without an entry name the first entry of a matching group is taken; a group with no
      // entries is passed over.
      if (!entry || e.name == *entry) return FoundEntry{&g, &e};
    }
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::text

#pragma once
// Look-ups by name in the built-in two-level lists (named groups of numbered entries).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovrid_gui::text {

struct NamedEntry {
  std::uint16_t number = 0;
  std::string name;
  std::uint64_t value = 0;
};

struct NamedGroup {
  std::string name;
  std::vector<NamedEntry> entries;
};

struct FoundEntry {
  const NamedGroup* group = nullptr;
  const NamedEntry* entry = nullptr;
};

// The first entry whose given names match byte for byte: the group's name when `group` is given,
// the entry's when `entry` is given. None when nothing matches or neither name is given.
[[nodiscard]] std::optional<FoundEntry> find_by_name(std::span<const NamedGroup> groups,
                                                     std::optional<std::string_view> group,
                                                     std::optional<std::string_view> entry);

}  // namespace ovrid_gui::text

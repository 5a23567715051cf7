#pragma once
// Monster names and levels by class, from "Monster.txt" or a text the application hands over.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ovrid_client::data {

struct MonsterInfo {
  std::string name;
  std::uint16_t level = 0;
  friend bool operator==(const MonsterInfo&, const MonsterInfo&) = default;
};

struct MonsterTable {
  std::unordered_map<std::uint16_t, MonsterInfo> by_class;

  [[nodiscard]] const MonsterInfo* find(std::uint16_t monster_class) const;
};

// One monster a line, 16 white-space separated fields (class, name, level, then 13 unread ones);
// any other line is skipped and a later line for a class replaces an earlier one.
[[nodiscard]] MonsterTable parse_monster_table(std::string_view text);
// "Monster.txt" of the data folder; empty when it cannot be read.
[[nodiscard]] MonsterTable load_monster_table(const std::filesystem::path& data_path);

// The people to talk to rather than fight.
[[nodiscard]] bool is_npc_class(std::uint16_t monster_class);

}  // namespace ovrid_client::data

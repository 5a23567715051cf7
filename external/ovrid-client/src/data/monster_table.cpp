/*
 * Loads monster names and levels keyed by class number, and tells NPC classes by a fixed list. The
 * list does not depend on the loaded table, so is_npc_class also works when Monster.txt could not
 * be read and the table is empty.
 */
#include "ovrid_client/data/monster_table.hpp"

#include <algorithm>
#include <array>

#include "text_fields.hpp"

namespace ovrid_client::data {

namespace {

constexpr std::size_t monster_fields = 16;

constexpr std::array<std::uint16_t, 23> npc_classes{226, 230, 232, 233, 237, 238, 240, 241, 242, 243, 244, 245,
                                                    246, 248, 250, 251, 253, 254, 255, 256, 368, 369, 370};

}  // namespace

// The pointer refers to an entry of this table and is valid only while that entry exists.
const MonsterInfo* MonsterTable::find(std::uint16_t monster_class) const {
  const auto found = by_class.find(monster_class);
  return found == by_class.end() ? nullptr : &found->second;
}

MonsterTable parse_monster_table(std::string_view text) {
  MonsterTable table;
  text::for_each_line(text, [&](std::string_view line) {
    const auto fields = text::split_fields(line);
    // The count must match exactly: a name with a space in it splits into two fields, and its row
    // is dropped.
    if (fields.size() != monster_fields) return;
    const auto monster_class = text::parse_unsigned<std::uint16_t>(fields[0]);
    const auto level = text::parse_unsigned<std::uint16_t>(fields[2]);
    if (!monster_class || !level) return;
    table.by_class.insert_or_assign(*monster_class, MonsterInfo{std::string{fields[1]}, *level});
  });
  return table;
}

MonsterTable load_monster_table(const std::filesystem::path& data_path) {
  const auto text = text::read_file(data_path / "Monster.txt");
  return text ? parse_monster_table(*text) : MonsterTable{};
}

bool is_npc_class(std::uint16_t monster_class) {
  return std::ranges::find(npc_classes, monster_class) != npc_classes.end();
}

}  // namespace ovrid_client::data

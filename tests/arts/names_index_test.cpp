// docs/arts.md lists every name a look file may carry, as the tables give them, so the hint "see
// the index for names" in the arts report points at the truth.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "arts/look_names.hpp"
#include "items/item_art.hpp"

namespace ovrid_gui::arts {
namespace {

std::string names_index() {
  std::string out = "## The names\n\nMonsters and NPCs, in `arts/mobs/`:\n\n";
  std::set<std::string_view> listed;
  for (const std::string_view name : mob_look_names()) {
    if (!listed.insert(name).second) continue;
    out += (listed.size() == 1 ? "`" : ", `") + std::string(name) + "`";
  }
  out += "\n\nItems, in `arts/items/` and the folder of their family, each with the size its picture must have:\n\n";
  const auto families = items::item_art_categories();
  for (std::size_t family = 0; family < families.size(); ++family) {
    out += "- `" + std::string(families[family]) + "/`: ";
    bool first = true;
    for (const items::ItemArtEntry& entry : items::item_art_table()) {
      if (entry.category != family) continue;
      const auto rows = entry.picture.rows;
      out += (first ? "`" : ", `") + std::string(entry.look) + "` " + std::to_string(rows.front().size()) + "×" +
             std::to_string(rows.size());
      first = false;
    }
    out += "\n";
  }
  return out;
}

TEST(NamesIndex, TheArtsGuideListsEveryLookName) {
  std::ifstream file(KESTRO_ARTS_GUIDE, std::ios::binary);
  const std::string guide{std::istreambuf_iterator<char>(file), {}};
  const std::string index = names_index();
  EXPECT_NE(guide.find(index), std::string::npos) << "docs/arts.md should end with:\n" << index;
}

}  // namespace
}  // namespace ovrid_gui::arts

// docs/arts.md lists every name a look file may carry, as the tables give them, so the hint "see
// the index for names" in the arts report points at the truth; and its example is a look the game
// takes.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "arts/load_looks.hpp"
#include "arts/look_names.hpp"
#include "kit/temp_folder.hpp"
#include "items/item_art.hpp"

namespace ovrid_gui::arts {
namespace {

std::string names_index() {
  std::string out = "## The index of names\n\nMonsters and NPCs, in `arts/mobs/`:\n\n";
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

std::string guide() {
  std::ifstream file(KESTRO_ARTS_GUIDE, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The first example block after `heading`, its lines without the notes written beside them.
std::string example_after(const std::string& text, std::string_view heading) {
  std::istringstream lines(text.substr(text.find(heading)));
  std::string line, out;
  bool in_block = false;
  while (std::getline(lines, line)) {
    if (!line.starts_with("    ")) {
      if (in_block) break;
      continue;
    }
    in_block = true;
    line = line.substr(4, line.find("   ", 4) - 4);
    out += line + "\n";
  }
  return out;
}

TEST(NamesIndex, TheArtsGuideListsEveryLookName) {
  const std::string guide = arts::guide();
  const std::string index = names_index();
  EXPECT_NE(guide.find(index), std::string::npos) << "docs/arts.md should end with:\n" << index;
}

class ArtsGuide : public testing::TempDirTest {};

TEST_F(ArtsGuide, ItsExampleLookIsTakenAsItStands) {
  const std::string example = example_after(guide(), "## A look file");
  ASSERT_NE(example.find("o = "), std::string::npos) << example;
  (void)write("arts/mobs/hound.txt", example);
  const ArtsFolder folder = read_arts_folder(root() / "arts");
  EXPECT_EQ(folder.report.loaded, 1u);
  EXPECT_EQ(folder.report.skipped, std::vector<std::string>{}) << example;
}

}  // namespace
}  // namespace ovrid_gui::arts

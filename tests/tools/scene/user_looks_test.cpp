// The user looks part: the scene's look files go through the arts loader, and each pair shows the
// built-in picture beside the one the game now draws.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "arts/builtin_looks.hpp"
#include "parts/user_looks.hpp"

namespace ovrid_gui::scene {
namespace {

// A file that cannot be opened gives an empty text, which the parser refuses, so it is reported
// here under its name.
json::Value scene_file(std::string_view name) {
  std::ifstream file(std::string(KESTRO_SCENES_DIR) + "/" + std::string(name), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  auto value = json::parse(text);
  EXPECT_TRUE(value.has_value()) << name;
  return value.value_or(json::Value{});
}

// The reference points into the layout, which must therefore outlive it.
const GalleryEntry& entry_under(const GalleryLayout& layout, std::string_view title, std::string_view side) {
  const auto t = std::ranges::find(layout.titles, title, &GalleryTitle::text);
  EXPECT_NE(t, layout.titles.end()) << title;
  const auto pair = static_cast<std::size_t>(t - layout.titles.begin());
  // Entries come in pairs in the order of the titles, the built-in one first: the title at index 1
  // has its pictures at 2 and 3. The label check below confirms the side.
  const GalleryEntry& entry = layout.entries.at(2 * pair + (side == "yours" ? 1 : 0));
  EXPECT_EQ(entry.label, side);
  return entry;
}

TEST(UserLooksScene, TheUsersLooksAreDrawnInPlaceOfTheBuiltInOnes) {
  const json::Value file = scene_file("user-looks.json");
  const auto scene = read_user_looks(*file.find("user_looks"), "user_looks");
  ASSERT_TRUE(scene.has_value()) << scene.error().where;
  const GalleryLayout layout = user_looks_layout(*scene, {0, 0, 800, 520});
  EXPECT_LE(layout.bottom, 520) << "the scene cuts the report off";

  const auto hound = arts::builtin_look("hound")->rows;
  EXPECT_TRUE(arts::same_rows(entry_under(layout, "hound (class 1)", "built-in").rows, hound));
  const auto yours = entry_under(layout, "hound (class 1)", "yours").rows;
  EXPECT_FALSE(arts::same_rows(yours, hound));
  // Being different from the built-in look is not enough; the first row pins down which picture
  // was drawn.
  EXPECT_EQ(yours.front(), "..........oo..");
  // The two sides may also agree: for this class the game goes on drawing the built-in picture.
  EXPECT_TRUE(arts::same_rows(entry_under(layout, "bull_fighter (class 0)", "yours").rows,
                              arts::builtin_look("bull_fighter")->rows));
  EXPECT_FALSE(arts::same_rows(entry_under(layout, "kris (item 0, 0)", "yours").rows,
                               entry_under(layout, "kris (item 0, 0)", "built-in").rows));
  EXPECT_NE(std::ranges::find(scene->report, "loaded: 3"), scene->report.end());
}

TEST(UserLooksScene, FileNamesStayInsideTheFolder) {
  // A climb at the start, an absolute path, a climb hidden behind a folder (one down, two up) and
  // no name at all.
  for (const std::string_view name : {"../mobs/hound.txt", "/tmp/hound.txt", "mobs/../../hound.txt", ""}) {
    // The name goes into the JSON unescaped, which works as long as none of them contains a quote
    // or a backslash.
    const auto value = json::parse(R"({"files": {")" + std::string(name) + R"(": "o = 101010"}})");
    ASSERT_TRUE(value.has_value());
    const auto scene = read_user_looks(*value, "user_looks");
    ASSERT_FALSE(scene.has_value()) << name;
    EXPECT_EQ(scene.error().error, SceneError::NotAFileName) << name;
  }
}

}  // namespace
}  // namespace ovrid_gui::scene

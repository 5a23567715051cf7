// The arts loader in temporary folders: which files become looks, which are skipped and why, the
// order of the folders, and the report each folder gets.

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <string>

#include "arts/builtin_looks.hpp"
#include "arts/load_looks.hpp"
#include "arts/look_folder.hpp"
#include "arts/look_queries.hpp"
#include "kit/temp_folder.hpp"
#include "items/item_art.hpp"

namespace ovrid_gui::arts {
namespace {

namespace fs = std::filesystem;

// A look file of `width` by `height` cells, all of the outline letter, with `extra` lines first.
std::string picture(std::size_t width, std::size_t height, std::string_view extra = "") {
  // The colour line comes before the extra lines and the cells: picture(2, 2) gives "o = 1C1410",
  // "oo" and "oo", each ending in a line feed.
  std::string file = "o = 1C1410\n" + std::string(extra);
  for (std::size_t row = 0; row < height; ++row) file += std::string(width, 'o') + "\n";
  return file;
}

// Takes its measures from the built-in picture, since a file of another size does not load, as the
// short sword in the mixed folder shows.
std::string item_picture(items::ItemCode code) {
  const auto rows = items::item_art_entry(code)->picture.rows;
  return picture(rows.front().size(), rows.size());
}

// Width first, so 6 columns and 8 rows give "6×8", the form in which the golden report names a
// size.
std::string size_of(items::ItemCode code) {
  const auto rows = items::item_art_entry(code)->picture.rows;
  return std::to_string(rows.front().size()) + "×" + std::to_string(rows.size());
}

std::string replaced(std::string text, std::string_view mark, const std::string& by) {
  // The search goes on behind the inserted text, so a replacement that contains the mark is not
  // expanded again. The mark must not be empty: it would be found at every position and the loop
  // would not end.
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) {
    text.replace(at, mark.size(), by);
  }
  return text;
}

class ArtsLoader : public testing::TempDirTest {
 protected:
  // The golden report with the folder (and the other marks) filled in.
  std::string golden(std::string_view name, const fs::path& folder,
                     std::initializer_list<std::pair<std::string_view, std::string>> marks = {}) const {
    std::string text = read(fs::path(KESTRO_ARTS_GOLDEN) / name);
    // The golden files hold a mark instead of the temporary folder's path, which differs from run
    // to run; the path is filled in with the platform's own separators.
    text = replaced(std::move(text), "{folder}", fs::path(folder).make_preferred().string());
    for (const auto& [mark, by] : marks) text = replaced(std::move(text), mark, by);
    return text;
  }
};

// Nearly every file stands for one case of loading or skipping. The golden report checks the
// reasons, and the checks after it look at what was loaded.
TEST_F(ArtsLoader, AMixedFolderGivesItsLooksAndAReportOfEveryOtherFile) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows: its file names hold no line feed nor two names that differ only in case, and it has "
                  "no named pipes in folders";
#else
  const fs::path arts = make_dir("data/arts");
  const std::string bull = picture(14, 13, "attack = over\npart = 10 1 13 5\ngrip = 10.5 6.5\n");
  // 'S' sorts before 's' in byte order, so this file comes ahead of the other two skull beasts.
  // The 9 rows expected below are those of `skull_beast.TXT`, so capitals are accepted in the
  // ending but not in the name.
  write("data/arts/mobs/Skull_Beast.txt", picture(10, 10));
  write("data/arts/mobs/bull_fighter.txt", bull);
  write("data/arts/mobs/cyclops.txt", picture(20, 20));
  write("data/arts/mobs/dragon.txt", picture(10, 10));
  write("data/arts/mobs/giant.txt", picture(14, 5));
  write("data/arts/mobs/hound\n.txt", picture(10, 10));
  // A second file loses only to the first: its faulty attack lines are not reported as dropped.
  write("data/arts/mobs/hound.TXT", picture(10, 10));
  write("data/arts/mobs/hound.txt", picture(10, 10, "attack = over\n"));
  // A plain open for reading waits for a writer on a named pipe, so a loader that opened this one
  // like a file would hang here.
  ASSERT_EQ(mkfifo((arts / "mobs/lich.txt").c_str(), 0600), 0);
  write("data/arts/mobs/skeleton_archer.txt", picture(10, 10, "attack = shoot\npart = 0 0 1 1\ngrip = 1 1\n"));
  write("data/arts/mobs/skull_beast.TXT", picture(8, 9));
  write("data/arts/mobs/skull_beast.txt", picture(10, 10));
  write("data/arts/mobs/skull_knight.TXT", picture(10, 10));
  // The `.TXT` file sorts first, as 'T' is 0x54 and 't' is 0x74, so this file without a picture is
  // merely the second one for its name.
  write("data/arts/mobs/skull_knight.txt", "# nothing drawn yet\n");
  write("data/arts/mobs/ysa.txt", picture(10, 10, "attack = bite\npart = everything\n"));
  write("data/arts/mobs/.hidden.txt", "not even read");
  write("data/arts/items/kris.txt", item_picture({0, 0}));
  write("data/arts/items/notes.md", "passed over");
  write("data/arts/items/stray.txt", "");
  write("data/arts/items/swords/Rapier.txt", item_picture({0, 2}));
  write("data/arts/items/swords/kris.txt", item_picture({0, 0}));
  write("data/arts/items/swords/short_sword.txt", picture(6, 6));
  make_dir("data/arts/items/wands");

  const ArtsFolder folder = read_arts_folder(arts);
  // The size that the short sword should have is filled in from the built-in picture, so redrawing
  // that picture does not break the golden file.
  EXPECT_EQ(report_text(folder.report), golden("mixed.txt", arts, {{"{short_sword}", size_of({0, 1})}}));

  const Looks& looks = folder.looks;
  ASSERT_EQ(looks.mobs.size(), 7u);
  EXPECT_EQ(looks.mobs.at("skull_beast").look.rows.size(), 9u) << "the first file in byte order wins";
  // A user's look carries the built-in picture of the same name beside its own.
  EXPECT_TRUE(same_rows(looks.mobs.at("skull_beast").builtin.rows, builtin_look("skull_beast")->rows));

  const UserMobLook& hammer = looks.mobs.at("bull_fighter");
  ASSERT_TRUE(hammer.attack.has_value());
  EXPECT_EQ(hammer.attack->kind, AttackKind::Over);
  // The four numbers of the `part` line, 10 1 13 5, arrive in the order in which they were
  // written.
  EXPECT_EQ(std::vector<CellRect>(hammer.attack->part.begin(), hammer.attack->part.end()),
            (std::vector<CellRect>{{10, 1, 13, 5}}));
  // The file's 1C1410 has no alpha, and the loader makes it opaque: 0xFF1C1410. With a single
  // colour line, the next palette slot stays clear.
  EXPECT_EQ(hammer.look.palette.colours[0], paint::argb(0xFF1C1410));
  EXPECT_EQ(hammer.look.palette.colours[1], paint::CLEAR);

  const Look archer = looks.mobs.at("skeleton_archer").look;
  // Shooting is not an attack kind of its own: the archer's attack reads as a lunge, and
  // look_shoots tells that it shoots.
  EXPECT_EQ(look_attack(archer.rows, &looks)->kind, AttackKind::Lunge);
  EXPECT_TRUE(look_shoots(archer, &looks));
  EXPECT_EQ(looks.mobs.at("cyclops").attack->kind, AttackKind::Lunge) << "a fighter without attack lines lunges";
  // Faulty attack lines cost a look its attack but not its picture; at() would throw if ysa had
  // not been loaded.
  EXPECT_FALSE(looks.mobs.at("ysa").attack.has_value());

  // The two kris files give one look between them. The Rapier with its capital letter and the
  // short sword of the wrong size give none.
  ASSERT_EQ(looks.items.size(), 1u);
  EXPECT_EQ(user_item_look({0, 0}, &looks)->rows.size(), items::item_art_entry({0, 0})->picture.rows.size());
  // The rows live as long as the registry, wherever it is moved.
  const Looks moved = std::move(folder.looks);
  EXPECT_EQ(class_look(0, &moved)->rows.front(), "oooooooooooooo");
#endif
}

TEST_F(ArtsLoader, OneFileOfAtMostSixtyFourKilobytes) {
  std::string full = picture(10, 10);
  // The picture takes 11 + 10 × 11 = 121 bytes, and the '#' and the line feed take two more. The
  // dashes fill up the rest, so the file has exactly the largest size that still loads.
  full += "#" + std::string(MAX_LOOK_FILE_BYTES - full.size() - 2, '-') + "\n";
  ASSERT_EQ(full.size(), MAX_LOOK_FILE_BYTES);
  write("arts/mobs/hound", full);  // the ending may be left out
  // The picture alone would load; the comment line brings the file to 121 + 1 + 70000 = 70122
  // bytes.
  write("arts/mobs/spider.txt", picture(10, 10) + "#" + std::string(70000, '-'));
  const ArtsFolder folder = read_arts_folder(root() / "arts");
  EXPECT_TRUE(folder.looks.mobs.contains("hound"));
  EXPECT_EQ(folder.report.skipped, std::vector<std::string>{"mobs/spider.txt: over 64 KB"});
}

TEST_F(ArtsLoader, AtMostTwoThousandEntriesOfAFolderAreLookedAt) {
  // Writes 2001 files, numbered 0 to 2000. Each one that is looked at leaves one skipped line, so
  // the number of lines shows where the loader stopped.
  for (int i = 0; i <= 2000; ++i) write("arts/mobs/x" + std::to_string(i), "");
  EXPECT_EQ(read_arts_folder(root() / "arts").report.skipped.size(), MAX_FOLDER_ENTRIES);
}

TEST_F(ArtsLoader, AFolderThatCannotBeReadIsReportedAndTheOthersStillLoad) {
  // A plain file under this name makes listing the folder fail, while the items beside it can
  // still be read.
  write("data/arts/mobs", "a file where the folder should be");
  write("data/arts/items/swords/kris.txt", item_picture({0, 0}));
  // The first argument is the folder that holds `arts`, and the report is written into that `arts`
  // folder. The second is the per-user folder, here absent.
  const Looks looks = read_looks(root() / "data", std::nullopt);
  EXPECT_EQ(looks.items.size(), 1u);
  EXPECT_EQ(read(root() / "data/arts/report.txt"), golden("folder_unreadable.txt", root() / "data/arts"));
}

TEST_F(ArtsLoader, TheReportReplacesALinkNamedLikeItAndNeverWritesThroughIt) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows: a symbolic link takes a privilege that a test does not have (Wine makes none)";
#endif
  const fs::path target = write("elsewhere/precious.txt", "keep me");
  write("data/arts/mobs/hound.txt", picture(10, 10));
  fs::create_symlink(target, root() / "data/arts/report.txt");
  const Looks looks = read_looks(root() / "data", std::nullopt);
  EXPECT_EQ(looks.mobs.size(), 1u);
  // Opening the report by its name for writing would follow the link and overwrite this file, so
  // the link itself has to be replaced.
  EXPECT_EQ(read(target), "keep me");
  EXPECT_FALSE(fs::is_symlink(root() / "data/arts/report.txt"));
  EXPECT_TRUE(read(root() / "data/arts/report.txt").starts_with("Kestro art report\n"));
}

TEST_F(ArtsLoader, TheDataFolderFirstThenThePerUserFolder) {
  // The data folder's files are all faulty: it is reported, and the per-user folder is read.
  write("data/arts/mobs/hound.txt", picture(10, 10) + std::string(70000, '#'));
  std::string uncoloured = item_picture({0, 0});
  // The text ends in a cell and a line feed, so the last but one character is the last cell. The
  // letter 'e' has no colour line, which makes the file faulty.
  uncoloured[uncoloured.size() - 2] = 'e';
  write("data/arts/items/swords/kris.txt", uncoloured);
  // Twelve rows here against ten in the data folder, so the row count tells which folder a look
  // came from.
  write("user/arts/mobs/hound.txt", picture(12, 12));
  Looks looks = read_looks(root() / "data", root() / "user");
  EXPECT_EQ(read(root() / "data/arts/report.txt"), golden("nothing_loaded.txt", root() / "data/arts"));
  ASSERT_TRUE(looks.mobs.contains("hound"));
  EXPECT_EQ(looks.mobs.at("hound").look.rows.size(), 12u);
  EXPECT_TRUE(fs::exists(root() / "user/arts/report.txt"));

  // Once a folder loads a look, the next is not read.
  write("data/arts/mobs/hound.txt", picture(10, 10));
  // Removed so that its absence afterwards proves that the per-user folder was not read again.
  fs::remove(root() / "user/arts/report.txt");
  looks = read_looks(root() / "data", root() / "user");
  EXPECT_EQ(looks.mobs.at("hound").look.rows.size(), 10u);
  EXPECT_FALSE(fs::exists(root() / "user/arts/report.txt"));
}

TEST_F(ArtsLoader, AFolderWithNothingToSayGetsNoReport) {
  // A file with another ending, a hidden file and an empty folder are passed over in silence. The
  // per-user folder, which does not exist, is no error either.
  write("data/arts/items/notes.md", "passed over");
  write("data/arts/mobs/.hound.txt", picture(10, 10));
  make_dir("data/arts/items/swords");
  const Looks looks = read_looks(root() / "data", root() / "missing");
  EXPECT_TRUE(looks.mobs.empty() && looks.items.empty());
  EXPECT_FALSE(fs::exists(root() / "data/arts/report.txt"));
}

TEST(ArtsReport, ControlCharactersAreWrittenAsEscapes) {
  struct Case {
    std::string_view raw, shown;
  };
  const Case cases[] = {
      {"mobs/a\nb.txt", "mobs/a\\nb.txt"},   {"a\rb\tc", "a\\rb\\tc"},        {"\x1b[31m", "\\x1b[31m"},
      {"del\x7f", "del\\x7f"},               {"next\xC2\x85line", "next\\u0085line"},
      {"a\xE2\x80\xA8" "b\xE2\x80\xA9", "a\\u2028b\\u2029"}, {"骷髅兽 × 2", "骷髅兽 × 2"},
      {"bad\xFF", "bad\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(escape_controls(c.raw), c.shown) << c.shown;
}

}  // namespace
}  // namespace ovrid_gui::arts

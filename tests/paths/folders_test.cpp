/*
 * Checks how the program finds its folders from three inputs: the executable's path, the
 * environment and the working directory. A FakeSystem supplies these, so one run can play a macOS
 * bundle, an unknown executable and an installed copy; one test asks the real system. The
 * InstalledCopy tests build a real folder tree and add to it step by step, because an existing
 * data/sound folder changes the answers. The last tests read and replace text files, and count
 * what is left in the temporary folder afterwards.
 */
#include "paths/folders.hpp"

#include <gtest/gtest.h>

#include "kit/temp_folder.hpp"
#include "paths/text_file.hpp"

namespace ovrid_gui::paths {
namespace {

using testing::FakeSystem;
using testing::TempDirTest;

TEST(BundleContents, NeedsExactNames) {
  struct Case {
    const char* exe;
    std::optional<path> contents;
  };
  // Each failing path differs from the good one in a single part, letter case included. The last
  // two are too short to hold the bundle's folders.
  const Case cases[] = {
      {"/Applications/Game.app/Contents/MacOS/game", path("/Applications/Game.app/Contents")},
      {"/Applications/Game.App/Contents/MacOS/game", std::nullopt},
      {"/Applications/Game.app/Contents/macos/game", std::nullopt},
      {"/Applications/Game.app/contents/MacOS/game", std::nullopt},
      {"/Applications/Game/Contents/MacOS/game", std::nullopt},
      {"Contents/MacOS/game", std::nullopt},
      {"game", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(bundle_contents(c.exe), c.contents) << c.exe;
}

TEST(Folders, BundleLayout) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows: a macOS bundle's folders, named by POSIX paths that are not absolute on Windows";
#endif
  FakeSystem system;
  system.exe = "/Applications/Game.app/Contents/MacOS/game";
  system.env["HOME"] = "/Users/a";
  system.cwd = "/somewhere";
  // Resources lies beside the MacOS folder, inside Contents. The file does not have to exist for
  // its path to be given.
  EXPECT_EQ(resource_file("kestro.toml", system), path("/Applications/Game.app/Contents/Resources/kestro.toml"));
  EXPECT_EQ(exe_dir(system), path("/Applications/Game.app/Contents/MacOS"));
  EXPECT_EQ(user_dir(system), path("/Users/a/Library/Application Support/Kestro"));

  system.env.erase("HOME");
  EXPECT_EQ(user_dir(system), std::nullopt);
  EXPECT_EQ(user_dir_or_cwd(system), path("/somewhere"));
  // A relative HOME is refused just like a missing one, since its meaning would depend on the
  // working directory.
  system.env["HOME"] = "Users/a";
  EXPECT_EQ(user_dir(system), std::nullopt);
}

TEST(Folders, UnknownExecutable) {
  FakeSystem system;
  system.cwd = "/work/dir";
  // APPDATA alone is not enough: without an executable path nothing shows that this is an
  // installed copy, so there is no per-user folder.
  system.env["APPDATA"] = "/appdata";
  EXPECT_EQ(exe_path(system), std::nullopt);
  EXPECT_EQ(exe_dir(system), path("/work/dir"));
  EXPECT_EQ(resource_file("kestro.toml", system), std::nullopt);
  EXPECT_EQ(user_dir(system), std::nullopt);

  system.exe = "k.exe";  // a bare name has no folder
  EXPECT_EQ(exe_dir(system), path("/work/dir"));
  EXPECT_EQ(resource_file("kestro.toml", system), std::nullopt);
}

TEST(Folders, RealExecutableIsFound) {
  const auto exe = exe_path();
  ASSERT_TRUE(exe.has_value());
  EXPECT_TRUE(exe->is_absolute());
  EXPECT_TRUE(std::filesystem::is_regular_file(*exe));
  EXPECT_EQ(exe_dir(), exe->parent_path());
}

class InstalledCopy : public TempDirTest {
 protected:
  void SetUp() override {
    // The base class sets up the temporary folder first, because write() and make_dir() below work
    // inside it.
    TempDirTest::SetUp();
    system.exe = write("Games/K/k.exe", "");
    system.env["APPDATA"] = root() / "AppData";
    system.cwd = make_dir("cwd");
  }
  FakeSystem system;
};

TEST_F(InstalledCopy, DataSoundFolderGivesPerUserFolder) {
  // This folder beside the executable marks an installed copy and switches the per-user folder to
  // APPDATA.
  make_dir("Games/K/data/sound");
  EXPECT_EQ(user_dir(system), root() / "AppData/Kestro");
  EXPECT_EQ(resource_file("kestro.toml", system), root() / "Games/K/kestro.toml");

  system.env.erase("APPDATA");
  EXPECT_EQ(user_dir(system), std::nullopt);

  // A relative folder would move with the working directory.
  system.env["APPDATA"] = "AppData";
  EXPECT_EQ(user_dir(system), std::nullopt);
}

TEST_F(InstalledCopy, WithoutDataSoundFolderTheWorkingDirectoryServes) {
  EXPECT_EQ(user_dir(system), std::nullopt);
  EXPECT_EQ(user_dir_or_cwd(system), root() / "cwd");

  // The name alone does not count: sound has to be a folder.
  write("Games/K/data/sound", "a file, not a folder");
  EXPECT_EQ(user_dir(system), std::nullopt);
}

TEST_F(InstalledCopy, ExecutablePathIsMadeCanonical) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows: a symbolic link takes a privilege that a test does not have (Wine makes none)";
#endif
  std::filesystem::create_symlink(root() / "Games/K/k.exe", root() / "link.exe");
  system.exe = root() / "link.exe";
  // The link lies in the root itself, so the answer shows that it was followed to the real file
  // before the folder was taken.
  EXPECT_EQ(exe_dir(system), root() / "Games/K");
}

TEST_F(InstalledCopy, DataFolderSearch) {
  // Neither holds "sound": the per-user (here working-directory) candidate.
  EXPECT_EQ(find_data_dir(system), root() / "cwd/data");

  // The per-user candidate is now AppData/Kestro/data, which has no sound folder yet, so the one
  // beside the executable is used.
  make_dir("Games/K/data/sound");  // now an installed copy with a per-user folder
  EXPECT_EQ(find_data_dir(system), root() / "Games/K/data");

  // With sound in both places the per-user folder wins.
  make_dir("AppData/Kestro/data/sound");
  EXPECT_EQ(find_data_dir(system), root() / "AppData/Kestro/data");
}

using TextFileTest = TempDirTest;

TEST_F(TextFileTest, ReadTellsMissingFromBroken) {
  write("good.txt", "héllo");
  // These two bytes can't occur in UTF-8, so the file exists but is not text.
  write("bad.txt", "\xff\xfe");
  make_dir("folder.txt");
  EXPECT_EQ(read_text_file(root() / "good.txt"), "héllo");
  EXPECT_EQ(read_text_file(root() / "bad.txt").error(), ReadError::NotText);
  EXPECT_EQ(read_text_file(root() / "none.txt").error(), ReadError::Missing);
  // A folder of that name is reported as missing, not as broken text.
  EXPECT_EQ(read_text_file(root() / "folder.txt").error(), ReadError::Missing);
}

TEST_F(TextFileTest, ReplaceLeavesOnlyTheNewFile) {
  // The old text is longer than the new, so overwriting in place without shortening the file would
  // leave a tail behind.
  const auto file = write("a.toml", "old content that is longer");
  ASSERT_TRUE(replace_file(file, "new").has_value());
  EXPECT_EQ(read(file), "new");
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root())) ++entries;
  EXPECT_EQ(entries, 1u) << "no temporary file is left behind";
}

TEST_F(TextFileTest, ReplaceFailureKeepsTheOldFile) {
  const auto target = make_dir("busy");  // a folder cannot be replaced by a file
  // The content makes the folder non-empty, and the entry count at the end must still find it
  // alone in the root.
  write("busy/inside", "x");
  EXPECT_FALSE(replace_file(target, "new").has_value());
  EXPECT_TRUE(std::filesystem::is_directory(target));
  // The parent folder does not exist, and the call fails instead of creating it.
  EXPECT_FALSE(replace_file(root() / "no/such/folder/file", "x").has_value());
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root())) ++entries;
  EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace ovrid_gui::paths

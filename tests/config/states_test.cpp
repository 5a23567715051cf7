/*
 * Checks how settings per character are saved to a TOML file and loaded back, with one table for
 * each character name. The tests run against a fake system whose executable, working directory and
 * environment are set by hand, which keeps the chosen path inside a temporary folder. They save
 * settings or write raw text, then look at both sides: the struct that load_char gives back and
 * the exact text on disk. A table that can't be used loads as a default Char, not as an error.
 */
#include "config/states.hpp"

#include <gtest/gtest.h>

#include "kit/temp_folder.hpp"

namespace ovrid_gui::config {
namespace {

using testing::FakeSystem;
using testing::TempDirTest;

class StatesFile : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    system.exe = write("prog/kestro", "");
    system.cwd = make_dir("cwd");
  }
  [[nodiscard]] std::filesystem::path file() const { return root() / "cwd/states.toml"; }

  FakeSystem system;
};

TEST_F(StatesFile, LivesInThePerUserFolderOrWorkingDirectory) {
  EXPECT_EQ(states_path(system), root() / "cwd/states.toml");
  // Up to here the sound folder beside the executable and APPDATA have not been set up, and the
  // path falls back to the working directory. With both in place it moves to the per-user folder.
  make_dir("prog/data/sound");
  system.env["APPDATA"] = root() / "AppData";
  EXPECT_EQ(states_path(system), root() / "AppData/Kestro/states.toml");

  Char c;
  c.pk = true;
  ASSERT_TRUE(save_char("A", c, system).has_value());  // creates the folders
  EXPECT_EQ(load_char("A", system), c);
}

TEST_F(StatesFile, MissingFileLeavesEverythingUnset) {
  EXPECT_EQ(load_char("Hero", system), Char{});
  EXPECT_TRUE(read_states(system).empty());
}

TEST_F(StatesFile, SavedTablesAreSortedAndReadBack) {
  Char second;
  second.skill = 12;
  second.auto_hunt = true;
  second.minimap = false;
  Char first;
  first.buff = 6;
  first.names = false;
  first.sound = true;
  // Zed is saved before Amy, so the order in the file comes from sorting and not from the order of
  // the calls.
  ASSERT_TRUE(save_char("Zed", second, system).has_value());
  ASSERT_TRUE(save_char("Amy", first, system).has_value());

  EXPECT_EQ(read(file()),
            "[Amy]\nbuff = 6\nnames = false\nsound = true\n\n"
            "[Zed]\nauto_hunt = true\nminimap = false\nskill = 12\n");
  EXPECT_EQ(load_char("Zed", system), second);
  EXPECT_EQ(load_char("Amy", system), first);
  EXPECT_EQ(load_char("amy", system), Char{}) << "names are matched byte for byte";
}

TEST_F(StatesFile, NamesThatAreNoBareKeysAreQuoted) {
  const std::string names[] = {"勇者", "two words", "quote\"and\\slash", "", "a.b", "[x]"};
  for (const auto& name : names) {
    Char c;
    // The byte length is a value the second loop can work out again: 勇者 takes six bytes in UTF-8,
    // and the empty name stores 0.
    c.skill = static_cast<std::uint8_t>(name.size());
    ASSERT_TRUE(save_char(name, c, system).has_value()) << name;
  }
  // Reading starts after the last save, so a name that upset the syntax would show here. Unquoted,
  // a.b would mean a table b inside a.
  for (const auto& name : names) EXPECT_EQ(load_char(name, system).skill, name.size()) << name;
  EXPECT_NE(read(file()).find("['勇者']"), std::string::npos);
}

TEST_F(StatesFile, OtherKeysAndEntriesSurviveASave) {
  write("cwd/states.toml",
        "version = 3\n"
        "[Hero]\nzoom = 2\npk = false\nlook = { hair = \"red\" }\n"
        "[Other]\nmusic = true\n");
  Char hero = load_char("Hero", system);
  EXPECT_EQ(hero.pk, false);
  // zoom and look have no field in Char; they travel in other and are written back in sorted order
  // among the known keys.
  ASSERT_EQ(hero.other.size(), 2u);
  hero.pk = true;
  ASSERT_TRUE(save_char("Hero", hero, system).has_value());

  EXPECT_EQ(read(file()),
            "version = 3\n\n"
            "[Hero]\nlook = { hair = 'red' }\npk = true\nzoom = 2\n\n"
            "[Other]\nmusic = true\n");
  EXPECT_EQ(load_char("Other", system).music, true);
}

TEST_F(StatesFile, UnusableTablesReadAsUnset) {
  // One bad field spoils its whole table: BadPk has a usable skill of 3, yet nothing of it is
  // read. 256 is one more than eight bits can hold, and 1.0 is a float, which isn't taken for an
  // integer.
  write("cwd/states.toml",
        "NotTable = 5\n"
        "[BadPk]\npk = \"yes\"\nskill = 3\n"
        "[BigSkill]\nskill = 256\n"
        "[NegativeBuff]\nbuff = -1\n"
        "[FloatSkill]\nskill = 1.0\n");
  for (const char* name : {"NotTable", "BadPk", "BigSkill", "NegativeBuff", "FloatSkill"}) {
    EXPECT_EQ(load_char(name, system), Char{}) << name;
  }

  // A later save writes the current settings in place of the unusable table, keeping the rest.
  Char c;
  c.skill = 4;
  ASSERT_TRUE(save_char("BadPk", c, system).has_value());
  EXPECT_EQ(load_char("BadPk", system), c);
  EXPECT_EQ(read_states(system).get("NotTable")->value<std::int64_t>(), 5);
}

TEST_F(StatesFile, UnsetFieldsAreLeftOut) {
  Char c;
  c.skill = 7;
  c.buff = 20;
  ASSERT_TRUE(save_char("Hero", c, system).has_value());
  c.buff.reset();  // choosing an attack skill clears the buff
  // Zero is a set value and is written, while the reset buff loses its old line instead of keeping
  // 20.
  c.skill = 0;
  ASSERT_TRUE(save_char("Hero", c, system).has_value());
  EXPECT_EQ(read(file()), "[Hero]\nskill = 0\n");
}

TEST_F(StatesFile, BrokenFileIsKeptAsideBeforeASave) {
  struct Case {
    const char* name;
    std::string text;
  };
  // The first text still holds a well-formed table for Zed, but a parse error loses the file as a
  // whole, so Zed reads as unset.
  const Case cases[] = {
      {"key twice", "[Amy]\npk = true\npk = false\n[Zed]\nmusic = true\n"},
      {"not TOML", "[Amy\n"},
      {"not UTF-8", "[Amy]\nlook = \"\xff\"\n"},
  };
  for (const auto& c : cases) {
    write("cwd/states.toml", c.text);
    EXPECT_EQ(load_char("Zed", system), Char{}) << c.name;
    Char hero;
    hero.names = true;
    ASSERT_TRUE(save_char("Hero", hero, system).has_value()) << c.name;
    // Each round replaces the copy kept by the round before.
    EXPECT_EQ(read(root() / "cwd/states.toml.broken"), c.text) << c.name;
    EXPECT_EQ(read(file()), "[Hero]\nnames = true\n") << c.name;
  }
}

TEST_F(StatesFile, ReadableFileIsNotKeptAside) {
  Char c;
  c.music = false;
  ASSERT_TRUE(save_char("A", c, system).has_value());
  // This save finds the file the first one wrote and has to accept it as valid.
  ASSERT_TRUE(save_char("B", c, system).has_value());
  EXPECT_FALSE(std::filesystem::exists(root() / "cwd/states.toml.broken"));
}

}  // namespace
}  // namespace ovrid_gui::config

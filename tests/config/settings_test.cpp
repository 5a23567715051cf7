/*
 * Checks the path of the settings from TOML text to a Config, and the one edit the program makes
 * to the file. parse gives a Config or a fault message, load chooses which file to read and falls
 * back to the defaults on a fault, and set_auto_update edits the text and writes it to the
 * per-user place only if the result still parses. The file tests run in a temporary folder, with a
 * fake system supplying the executable path, working directory and environment.
 */
#include "config/settings.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <sstream>

#include "kit/temp_folder.hpp"

namespace ovrid_gui::config {
namespace {

using testing::FakeSystem;
using testing::TempDirTest;

// The last flag records only that the file has a server entry, not what it holds.
Config with(WindowMode size, std::uint16_t fps, std::optional<bool> answer, bool server = false) {
  return Config{Window{size, fps}, Update{answer}, server};
}

TEST(ParseSettings, FileTextsGiveValues) {
  struct Case {
    const char* text;
    Config config;
  };
  // Whatever the text leaves out keeps its default: 800x600, 30 fps, no update answer and no
  // server entry. The fps values 0, 10 and 240 are the edges of what is allowed, and a server
  // entry counts as a string or as a table.
  const Case cases[] = {
      {"", Config{}},
      {"[window]\nsize = \"1024x768\"\nfps = 60\n[update]\nauto = true\n", with(WindowMode::sized(1024, 768), 60, true)},
      {"[window]\nsize = \"Fullscreen\"\n", with(WindowMode::fullscreen(), 30, std::nullopt)},
      {"[window]\nfps = 0\n", with(WindowMode::sized(800, 600), 0, std::nullopt)},
      {"[window]\nfps = 240\n", with(WindowMode::sized(800, 600), 240, std::nullopt)},
      {"[window]\nfps = 10\n", with(WindowMode::sized(800, 600), 10, std::nullopt)},
      {"[update]\nauto = false\n", with(WindowMode::sized(800, 600), 30, false)},
      {"server = \"10.0.0.1:9999\"\n", with(WindowMode::sized(800, 600), 30, std::nullopt, true)},
      {"[server]\nhost = 1\n", with(WindowMode::sized(800, 600), 30, std::nullopt, true)},
      {"window = { size = \"800x600\" }\n", Config{}},
  };
  for (const auto& c : cases) {
    const auto parsed = parse(c.text);
    // The message after the assertion is evaluated only on failure, so error() is not called on a
    // result that holds a value. The assertion must also come before the dereference below.
    ASSERT_TRUE(parsed.has_value()) << c.text << ": " << parsed.error();
    EXPECT_EQ(*parsed, c.config) << c.text;
  }
}

TEST(ParseSettings, InvalidFilesGiveTheirFault) {
  struct Case {
    const char* text;
    const char* error;  // empty: the TOML reader's own message
  };
  // An fps value is checked in steps, each with its own message: first that it is an integer, then
  // that it fits 16 bits, then the allowed values. So 70000 fails the second step and 241 the
  // third. Unknown keys are faults too, so a misspelt one is reported instead of being ignored.
  const Case cases[] = {
      {"[window]\nsize = \"799x600\"\n", "size 799x600 is under the smallest, 800x600"},
      {"[window]\nfps = 5\n", "fps 5 is neither 0 nor from 10 to 240"},
      {"[window]\nfps = 241\n", "fps 241 is neither 0 nor from 10 to 240"},
      {"[window]\nfps = 70000\n", "fps 70000 is not from 0 to 65535"},
      {"[window]\nfps = -1\n", "fps -1 is not from 0 to 65535"},
      {"[window]\nfps = 30.0\n", "fps is not an integer"},
      {"[window]\nfps = \"30\"\n", "fps is not an integer"},
      {"[window]\nsize = 800\n", "size is not a string"},
      {"[window]\ntitle = \"x\"\n", "unknown key \"title\" in [window]"},
      {"[update]\nauto = \"yes\"\n", "auto is not a boolean"},
      {"[update]\nauto = true\nother = 1\n", "unknown key \"other\" in [update]"},
      {"colour = 1\n", "unknown key \"colour\""},
      {"window = 3\n", "window is not a table"},
      {"[window]\nfps = 30\nfps = 40\n", ""},
      {"[window]\n[window]\n", ""},
      {"[window\n", ""},
  };
  for (const auto& c : cases) {
    const auto parsed = parse(c.text);
    ASSERT_FALSE(parsed.has_value()) << c.text;
    // An empty expected text means the fault comes from the TOML reader. Its wording is not fixed
    // here, only that there is some.
    if (*c.error != 0) {
      EXPECT_EQ(parsed.error(), c.error) << c.text;
    } else {
      EXPECT_FALSE(parsed.error().empty()) << c.text;
    }
  }
}

TEST(ParseWindowSize, Table) {
  const std::string neither = " is neither \"fullscreen\" nor \"WIDTHxHEIGHT\"";
  struct Case {
    std::string text;
    std::optional<WindowMode> mode;
    std::string error;
  };
  // White space around the text and around each number is dropped, upper case is accepted, and one
  // plus sign may stand before a number. Each side must fit 16 bits, so 65535 passes and 65536
  // counts as malformed. A size that reads well but is too small gets a different message, and one
  // short side is enough for that. The malformed text is quoted in lower case with its inner
  // quotes escaped.
  const Case cases[] = {
      {"fullscreen", WindowMode::fullscreen(), ""},
      {" FullScreen\t", WindowMode::fullscreen(), ""},
      {" 1024X768 ", WindowMode::sized(1024, 768), ""},
      {"\u30001024x768\u00a0", WindowMode::sized(1024, 768), ""},
      {"800 x 600", WindowMode::sized(800, 600), ""},
      {"+800x+600", WindowMode::sized(800, 600), ""},
      {"65535x65535", WindowMode::sized(65535, 65535), ""},
      {"800x600x2", std::nullopt, "size \"800x600x2\"" + neither},
      {"800", std::nullopt, "size \"800\"" + neither},
      {"x600", std::nullopt, "size \"x600\"" + neither},
      {"+x600", std::nullopt, "size \"+x600\"" + neither},
      {"++800x600", std::nullopt, "size \"++800x600\"" + neither},
      {"-800x600", std::nullopt, "size \"-800x600\"" + neither},
      {"65536x600", std::nullopt, "size \"65536x600\"" + neither},
      {"WIDE \"x\"", std::nullopt, "size \"wide \\\"x\\\"\"" + neither},
      {"1024x599", std::nullopt, "size 1024x599 is under the smallest, 800x600"},
      {"0x0", std::nullopt, "size 0x0 is under the smallest, 800x600"},
  };
  for (const auto& c : cases) {
    const auto mode = parse_window_size(c.text);
    if (c.mode) {
      ASSERT_TRUE(mode.has_value()) << c.text << ": " << mode.error();
      EXPECT_EQ(*mode, *c.mode) << c.text;
    } else {
      ASSERT_FALSE(mode.has_value()) << c.text;
      EXPECT_EQ(mode.error(), c.error);
    }
  }
}

TEST(AutoAnswerEdit, InsertsOrAppends) {
  struct Case {
    const char* text;
    bool answer;
    const char* edited;
  };
  // The edit works on lines of text, so comments and other keys survive, while CRLF endings become
  // LF. The answer goes right below a line holding only [update], with or without spaces around
  // it. Otherwise a new table is appended, after one blank line unless the text is empty or
  // already ends with one. A header followed by a comment is not recognised and gets a second
  // table, which set_auto_update then refuses to write.
  const Case cases[] = {
      {"[window]\nsize = \"1024x768\"", true, "[window]\nsize = \"1024x768\"\n\n[update]\nauto = true\n"},
      {"[update]\n# asked once\n", false, "[update]\nauto = false\n# asked once\n"},
      {"  [update]  \r\nx = 1\r\n", true, "  [update]  \nauto = true\nx = 1\n"},
      {"[update] # note\n", true, "[update] # note\n\n[update]\nauto = true\n"},
      {"", false, "[update]\nauto = false\n"},
      {"a = 1\n\n", true, "a = 1\n\n[update]\nauto = true\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(with_auto_answer(c.text, c.answer), c.edited) << c.text;
}

// A copy without a per-user folder: its settings live in the working directory, the shipped
// file beside the executable.
class SettingsFiles : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // The program and the working directory get separate folders, so the shipped file and the
    // user's file can never be the same one.
    system.exe = write("prog/kestro", "");
    system.cwd = make_dir("cwd");
  }
  FakeSystem system;
};

TEST_F(SettingsFiles, LoadPicksTheFirstExistingFile) {
  // With no file anywhere the defaults apply, and that is not a failure.
  EXPECT_EQ(load(system), Config{});

  write("prog/kestro.toml", "[window]\nfps = 0\n");
  EXPECT_EQ(load(system).window.fps, 0);

  make_dir("cwd/kestro.toml");  // a folder does not count
  EXPECT_EQ(load(system).window.fps, 0);
  // The folder has to go before a file can be written under the same name.
  std::filesystem::remove(root() / "cwd/kestro.toml");

  write("cwd/kestro.toml", "[window]\nfps = 60\n");
  EXPECT_EQ(load(system).window.fps, 60);

  // A broken first file gives the defaults; the shipped file is not tried after it.
  write("cwd/kestro.toml", "[window]\nfps = 5\n[update]\nauto = true\n");
  // The valid auto = true is dropped together with the bad fps: a faulty file counts for nothing,
  // not for its good half. The shipped file would have given fps 0, so the default of 30 also
  // shows that it was not read.
  EXPECT_EQ(load(system), Config{});
  // A lone 0xff is not valid UTF-8, and such a file is treated like one with a bad value.
  write("cwd/kestro.toml", "\xff");
  EXPECT_EQ(load(system), Config{});
}

TEST_F(SettingsFiles, AnUnusableFileIsNamedWithItsFaultInOneWarning) {
  std::ostringstream out;
  auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(out);
  const auto previous = spdlog::default_logger();
  // load logs through the default logger, so the test swaps in one that writes to a string.
  spdlog::set_default_logger(std::make_shared<spdlog::logger>("settings-test", sink));
  const auto file = write("cwd/kestro.toml", "[window]\nsize = \"640x480\"\n");
  const Config loaded = load(system);
  write("cwd/kestro.toml", "[window]\nfps = 60\n");
  (void)load(system);
  // The sink refers to the local stream, so the old logger must be back before this test ends, or
  // later log lines would go to a destroyed stream.
  spdlog::set_default_logger(previous);

  EXPECT_EQ(loaded, Config{});
  const std::string log = out.str();
  EXPECT_NE(log.find("[warning] " + file.string() + ": size 640x480 is under the smallest, 800x600"), std::string::npos)
      << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;  // a good file says nothing
}

TEST_F(SettingsFiles, LoadUsesThePerUserFolderOfABundle) {
  // An executable inside Contents/MacOS marks a bundle. The shipped file is then looked for in
  // Resources, and the user's file under the home folder instead of the working directory.
  system.exe = write("Game.app/Contents/MacOS/game", "");
  // The home folder comes from the fake environment, which keeps the user's file inside the
  // temporary folder.
  system.env["HOME"] = root() / "home";
  write("Game.app/Contents/Resources/kestro.toml", "[window]\nfps = 20\n");
  EXPECT_EQ(load(system).window.fps, 20);
  write("home/Library/Application Support/Kestro/kestro.toml", "[window]\nfps = 90\n");
  EXPECT_EQ(load(system).window.fps, 90);
}

TEST_F(SettingsFiles, SetAutoUpdateEditsThePerUserFile) {
  const auto target = write("cwd/kestro.toml", "# mine\r\n[window]\r\nsize = \"fullscreen\"\r\n");
  ASSERT_TRUE(set_auto_update(true, system).has_value());
  // The comment and the window table survive the edit, and the CRLF endings of the whole file
  // become LF.
  EXPECT_EQ(read(target), "# mine\n[window]\nsize = \"fullscreen\"\n\n[update]\nauto = true\n");
  EXPECT_EQ(load(system).update.auto_update, true);
}

TEST_F(SettingsFiles, SetAutoUpdateStartsFromTheShippedFile) {
  const auto shipped = write("prog/kestro.toml", "[window]\nfps = 60\n");
  ASSERT_TRUE(set_auto_update(false, system).has_value());
  // The new file starts as a copy of the shipped text. Since load stops at the first file it
  // finds, a file with the answer alone would hide the shipped fps of 60.
  EXPECT_EQ(read(root() / "cwd/kestro.toml"), "[window]\nfps = 60\n\n[update]\nauto = false\n");
  EXPECT_EQ(read(shipped), "[window]\nfps = 60\n") << "the file beside the program is never written";
}

TEST_F(SettingsFiles, SetAutoUpdateCreatesTheFolders) {
  system.exe = write("Game.app/Contents/MacOS/game", "");
  system.env["HOME"] = root() / "home";
  ASSERT_TRUE(set_auto_update(true, system).has_value());
  // There is no shipped file to start from here, so the new file holds only the answer, and the
  // missing folders above it are created on the way.
  EXPECT_EQ(read(root() / "home/Library/Application Support/Kestro/kestro.toml"), "[update]\nauto = true\n");
}

TEST_F(SettingsFiles, SetAutoUpdateFailuresLeaveTheFile) {
  struct Case {
    const char* text;
    const char* error;  // empty: the TOML reader's own message
  };
  // The edit itself does not look for an existing answer: it inserts the line, and the check of
  // the edited text then finds the duplicate. In the last case the appended table would define
  // auto a second time, as a value beside the table of that name.
  const Case cases[] = {
      {"[update]\nauto = false\n", ""},                     // the key twice
      {"[update] # note\n", ""},                            // the table twice
      {"[window]\nfps = 5\n", "fps 5 is neither 0 nor from 10 to 240"},
      {"[update.auto]\n", ""},
  };
  for (const auto& c : cases) {
    const auto target = write("cwd/kestro.toml", c.text);
    const auto result = set_auto_update(true, system);
    ASSERT_FALSE(result.has_value()) << c.text;
    if (*c.error != 0) {
      EXPECT_EQ(result.error(), c.error);
    }
    // The check comes before the write, so a refused edit leaves the file byte for byte as it was.
    EXPECT_EQ(read(target), c.text);
  }
}

TEST_F(SettingsFiles, SetAutoUpdateNeverReplacesAnUnreadableFile) {
  const auto target = write("cwd/kestro.toml", "[window]\nsize = \"\xff\"\n");
  write("prog/kestro.toml", "[window]\nfps = 60\n");
  // A file that exists but is not valid UTF-8 must stop the edit. Treating it as missing would
  // start from the shipped file and overwrite what the user has.
  EXPECT_FALSE(set_auto_update(true, system).has_value());
  EXPECT_EQ(read(target), "[window]\nsize = \"\xff\"\n");
}

}  // namespace
}  // namespace ovrid_gui::config

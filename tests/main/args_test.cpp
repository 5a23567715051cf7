/*
 * Runs parse_args on word lists and checks which of its two results comes back: Args to start
 * with, or a ParseExit with a status and text. The helpers build argv and unpack the successful
 * case, while the help and error tests read the exit directly. Help ends with status 0 and text in
 * out; a refused command line has another status and text in err.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "main/args.hpp"

namespace ovrid_gui::main {
namespace {

// Puts the program name first, as parse_args expects to find it, then collects pointers into the
// strings. The insertion must come before the pointers are taken, since it moves the strings and
// would leave them dangling.
std::variant<Args, ParseExit> parse(std::vector<std::string> words) {
  words.insert(words.begin(), "ovrid-gui");
  std::vector<const char*> argv;
  for (const auto& word : words) argv.push_back(word.c_str());
  return parse_args(static_cast<int>(argv.size()), argv.data());
}

// For command lines that should succeed. On an exit it records a failure and returns default Args,
// so the caller's checks go on instead of std::get throwing.
Args parsed(std::vector<std::string> words) {
  auto result = parse(std::move(words));
  EXPECT_TRUE(std::holds_alternative<Args>(result));
  return std::holds_alternative<Args>(result) ? std::get<Args>(result) : Args{};
}

// The server and data folder are optional, so not given differs from given empty; the username has
// no such difference and is just empty.
TEST(Args, NothingGivenLeavesEveryOptionAtItsDefault) {
  const Args args = parsed({});
  EXPECT_EQ(args.server, std::nullopt);
  EXPECT_EQ(args.username, "");
  EXPECT_EQ(args.data_dir, std::nullopt);
}

TEST(Args, LongAndShortFormsFillTheirFields) {
  // One command line with the fields it should give; options left out must keep their defaults.
  struct Case {
    std::vector<std::string> words;
    std::optional<std::string> server;
    std::string username;
    std::optional<std::filesystem::path> data_dir;
  };
  // A server value that is empty or padded with blanks passes through unchanged, so the parser
  // neither trims it nor refuses a blank. Ports 1 and 65535 are the ends of the accepted range,
  // and the colons inside [::1] must not be taken for the one before the port.
  const Case cases[] = {
      {{"--server", "10.0.0.1:55901"}, "10.0.0.1:55901", "", std::nullopt},
      {{"-s", " host:1 "}, " host:1 ", "", std::nullopt},
      {{"--server", ""}, "", "", std::nullopt},
      {{"--server", "game.example:65535"}, "game.example:65535", "", std::nullopt},
      {{"--server", "[::1]:1"}, "[::1]:1", "", std::nullopt},
      {{"--username", "张三"}, std::nullopt, "张三", std::nullopt},
      {{"-u", "alice", "--data-dir", "/opt/kestro/data"}, std::nullopt, "alice", "/opt/kestro/data"},
  };
  for (const Case& c : cases) {
    const Args args = parsed(c.words);
    EXPECT_EQ(args.server, c.server) << c.words[0];
    EXPECT_EQ(args.username, c.username) << c.words[0];
    EXPECT_EQ(args.data_dir, c.data_dir) << c.words[0];
  }
}

TEST(Args, HelpShowsTheAboutLineValueNamesAndTextsAndEndsWell) {
  const auto result = parse({"--help"});
  ASSERT_TRUE(std::holds_alternative<ParseExit>(result));
  const auto& exit = std::get<ParseExit>(result);
  EXPECT_EQ(exit.status, 0);
  // The text is matched in pieces, so what stands between two pieces, such as the address after
  // "published at ", is not checked.
  for (const char* part : {"A desktop 1.02w client", "ovrid-gui", "-s,--server HOST:PORT ", "-u,--username USERNAME",
                           "--data-dir DATA_DIR",
                           "1.02w game-server address, HOST:PORT (the server's `port_102w`). Default: the IP published at ",
                           ", cached in `kestro-metainfo.txt` beside the executable, port 9999",
                           "Account to fill in on the login screen (default: the one saved in `kestro-auth.txt`, "
                           "beside the executable, by the last login)",
                           "Data directory (`sound/`, `music/` and `arts/`, your own pictures). Default: `data/` in the player's folder (the working "
                           "directory, or the per-user folder of a macOS `.app` or the Windows or Linux package), else "
                           "the one shipped with the program"}) {
    EXPECT_NE(exit.out.find(part), std::string::npos) << part;
  }
}

TEST(Args, BadCommandLinesEndWithTheParsersMessageAndFailureStatus) {
  // The cases are an unknown option, options without their value, -d, which is no short form of
  // --data-dir, a stray word, and servers with no port, no host, or a port that is out of range
  // (0, 99999), empty or not wholly digits.
  for (const auto& words : std::vector<std::vector<std::string>>{{"--bogus"},
                                                                 {"--server"},
                                                                 {"-d", "data"},
                                                                 {"stray"},
                                                                 {"-u"},
                                                                 {"--server", "foo"},
                                                                 {"-s", "host:99999"},
                                                                 {"-s", "host:0"},
                                                                 {"-s", "host:"},
                                                                 {"-s", ":5599"},
                                                                 {"-s", "host:55x"}}) {
    const auto result = parse(words);
    // An accepted command line must end the test here, because std::get below would throw on Args.
    ASSERT_TRUE(std::holds_alternative<ParseExit>(result)) << words.back();
    const auto& exit = std::get<ParseExit>(result);
    EXPECT_NE(exit.status, 0) << words.back();
    EXPECT_FALSE(exit.err.empty()) << words.back();
  }
}

}  // namespace
}  // namespace ovrid_gui::main

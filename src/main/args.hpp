#pragma once
// The command line of ovrid-gui.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace CLI {
class App;
}

namespace ovrid_gui::main {

inline constexpr std::string_view command_name = "ovrid-gui";
inline constexpr std::string_view about_line = "A desktop 1.02w client";

struct Args {
  std::optional<std::string> server;
  std::string username;
  std::optional<std::filesystem::path> data_dir;

  // The options with their short forms, value names and help texts; parsing fills `into`.
  [[nodiscard]] static std::unique_ptr<CLI::App> command(Args& into);
};

// The parser's own answer when the command line is bad or asks for help: its message and the
// status the process ends with.
struct ParseExit {
  int status = 0;
  std::string out;
  std::string err;
};

[[nodiscard]] std::variant<Args, ParseExit> parse_args(int argc, const char* const* argv);

// Why a --server value cannot be an address (no ":PORT" after a host, or a port outside 1 to
// 65535); none for a blank value or one that can. The host is not looked at: it may resolve later.
[[nodiscard]] std::optional<std::string> server_problem(std::string_view server);

}  // namespace ovrid_gui::main

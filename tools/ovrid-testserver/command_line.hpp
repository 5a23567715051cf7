#pragma once
// The test server's command line, read apart from the serving so that the option parser's
// templates are compiled in a unit of their own.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>

#ifdef OVRID_TESTSERVER_UPDATES
#include "update_options.hpp"
#endif

namespace ovrid_testserver {

struct CommandLine {
  std::uint16_t port = 0;
  std::string script_path;
  unsigned wait_seconds = 60;
  std::string trade_asker;
  std::size_t crowd = 0;
#ifdef OVRID_TESTSERVER_UPDATES
  UpdateOptions updates;
#endif
};

// The options given, or the exit code when the server is not to run: help was asked for, or an
// option was refused and the parser has said why.
[[nodiscard]] std::expected<CommandLine, int> read_command_line(int argc, char** argv);

}  // namespace ovrid_testserver

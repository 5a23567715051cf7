/*
 * Declares the server's options, each bound to a field of one CommandLine, and lets the parser
 * fill them in. Fields whose option is not given keep the defaults of the struct. Help and refused
 * options both leave the parser as exceptions, which are turned here into an exit code for the
 * caller.
 */
#include "command_line.hpp"

#include <CLI/CLI.hpp>

#include "crowd.hpp"
#include "script_file.hpp"

namespace ovrid_testserver {

std::expected<CommandLine, int> read_command_line(int argc, char** argv) {
  CLI::App app{"A scripted game server on 127.0.0.1 for trying the client.\n"
               "Built-in script: greet, accept any login and keep each account for as long as the server runs "
               "(its characters, Hero and Mage to begin with, each with zen, items, skills, friends, letters and "
               "guild, and its warehouse); list, create and delete characters, and let one enter a small world "
               "around (130, 130) of map 0 that answers every request of the client: monsters to fight, the shop, "
               "the warehouse, the goblin, the trainer and the harmony houses, the Square's and the Castle's "
               "gatekeepers, the guild master, and two players who trade, party, guild, befriend and write back. "
               "Chat lines are said back; /trade, /invite, /friend, /join and /mail make a player ask for what the "
               "invitation windows show. Keep-alives are echoed and everything that arrives is logged."};
  // Help ends with the script format, taken from the text kept beside the script parser.
  app.footer(std::string{script_format()});
  CommandLine line;
  app.add_option("--port", line.port, "TCP port on 127.0.0.1 (0: the system picks one)")->required();
  // The path is checked while parsing, so a missing file is refused before the server starts.
  app.add_option("--script", line.script_path, "script file to play instead of the built-in one")
      ->check(CLI::ExistingFile);
  app.add_option("--trade-asker", line.trade_asker,
                 "in the built-in world, a player of this name asks for a trade on each entry; accepting opens it");
  // Both ends of the range are allowed; 0 means no crowd.
  app.add_option("--crowd", line.crowd,
                 "in the built-in world, this many figures stand around the entry spot (for benchmarks)")
      ->check(CLI::Range(std::size_t{0}, MOST_IN_CROWD));
  app.add_option("--wait", line.wait_seconds, "seconds a step waits for the client (default 60)")
      ->check(CLI::Range(1u, 86'400u));
#ifdef OVRID_TESTSERVER_UPDATES
  add_update_options(app, line.updates);
#endif
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // exit() prints the help or the error and returns the code: 0 for help, non-zero for a
    // refusal.
    return std::unexpected(app.exit(error));
  }
  return line;
}

}  // namespace ovrid_testserver

/*
 * Declares the command-line options and turns argv into either filled Args or the text and status
 * to exit with. The server option is checked by server_problem during the parse, so a bad address
 * comes back as a ParseExit like other parse errors. A request for help takes the same path, since
 * CLI11 reports it as an exception too.
 */
#include "main/args.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <sstream>

#include "login/form_check.hpp"

#ifndef KESTRO_WEB_HOST
#error "KESTRO_WEB_HOST is set by the build"
#endif

namespace ovrid_gui::main {
namespace {

std::string server_help() {
  return std::string("1.02w game-server address, HOST:PORT (the server's `port_102w`). Default: the IP published at ") +
         KESTRO_WEB_HOST + ", cached in `kestro-metainfo.txt` beside the executable, port 9999";
}

}  // namespace

std::optional<std::string> server_problem(std::string_view server) {
  const std::string_view text = login::trim_unicode_space(server);
  if (text.empty()) return std::nullopt;  // blank: the published address is fetched
  // The last colon splits host from port, so a host may contain colons itself: "[::1]:9999" has
  // the port "9999". A colon at position 0 means there is no host.
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return "expected HOST:PORT, got \"" + std::string(server) + "\"";
  const std::string_view port = text.substr(colon + 1);
  unsigned value = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
  // from_chars stops at the first character that is no digit, so `end` must have reached the end
  // of the text: "99x" reads as 99 but is refused. "70000" reads fully and fails the range.
  if (port.empty() || error != std::errc{} || end != port.data() + port.size() || value < 1 || value > 65535) {
    return "the port of \"" + std::string(server) + "\" is not from 1 to 65535";
  }
  return std::nullopt;
}

// The options keep references to `into` and write to it during the parse, so it must stay alive
// and in place until then.
std::unique_ptr<CLI::App> Args::command(Args& into) {
  auto app = std::make_unique<CLI::App>(std::string(about_line), std::string(command_name));
  app->add_option_function<std::string>("-s,--server", [&into](const std::string& value) { into.server = value; },
                                        server_help())
      ->type_name("HOST:PORT")
      // No description of its own: CLI11 would add it to the value's name in the help.
      ->check(CLI::Validator([](std::string& value) { return server_problem(value).value_or(std::string{}); }, "",
                             "address"));
  app->add_option("-u,--username", into.username,
                  "Account to fill in on the login screen (default: the one saved in `kestro-auth.txt`, beside the "
                  "executable, by the last login)")
      ->type_name("USERNAME");
  app->add_option_function<std::string>(
         "--data-dir", [&into](const std::string& value) { into.data_dir = std::filesystem::path(value); },
         "Data directory (`sound/`, `music/` and `arts/`, your own pictures). Default: `data/` in the player's folder (the working directory, or the "
         "per-user folder of a macOS `.app` or the Windows or Linux package), else the one shipped with the program")
      ->type_name("DATA_DIR");
  return app;
}

std::variant<Args, ParseExit> parse_args(int argc, const char* const* argv) {
  Args args;
  auto command = Args::command(args);
  try {
    command->parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11's exit writes its help or error text to these streams and returns the status, 0 for
    // help. Capturing both leaves the printing to the caller.
    std::ostringstream out, err;
    const int status = command->exit(error, out, err);
    return ParseExit{status, out.str(), err.str()};
  }
  return args;
}

}  // namespace ovrid_gui::main

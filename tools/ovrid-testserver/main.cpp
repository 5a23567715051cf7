// ovrid-testserver: a game server on 127.0.0.1 for trying the client on this machine. It plays a
// script (built in, or from --script FILE) for each connection in turn and logs what arrives.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <spdlog/spdlog.h>

#include "accounts.hpp"
#include "command_line.hpp"
#include "script_file.hpp"

int main(int argc, char** argv) {
  auto read = ovrid_testserver::read_command_line(argc, argv);
  if (!read) return read.error();
  const ovrid_testserver::CommandLine& line = *read;

  auto accounts = std::make_shared<ovrid_testserver::Accounts>(
      std::vector<ovrid_client::test::script::CharacterSpec>{{"Hero", 50, 0x20}, {"Mage", 30, 0x00}});
  if (!line.trade_asker.empty()) accounts->ask_trade_on_entry(line.trade_asker);
  accounts->bring_crowd(line.crowd);
  auto steps = ovrid_testserver::default_script(accounts);
  if (!line.script_path.empty()) {
    std::ifstream file{line.script_path};
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = ovrid_testserver::parse_script(text.str());
    if (!parsed) {
      std::fprintf(stderr, "%s: %s\n", line.script_path.c_str(), parsed.error().c_str());
      return 2;
    }
    steps = std::move(*parsed);
  }

  ovrid_client::test::ScriptedServer::Options options;
  options.port = line.port;
  options.step_limit = std::chrono::seconds(line.wait_seconds);
  options.echo_keepalives = true;
  options.kept = 1000;
  options.log = [](std::string_view line) { spdlog::info("{}", line); };
#ifdef OVRID_TESTSERVER_UPDATES
  auto plan = ovrid_testserver::update_plan(line.updates, [](const std::string& line) { spdlog::info("{}", line); });
  if (!plan) {
    std::fprintf(stderr, "%s\n", plan.error().c_str());
    return 2;
  }
  // One service for every connection: a build that went away stays gone.
  if (*plan) options.service = ovrid_client::test::serve(std::make_shared<ovrid_client::test::UpdateService>(std::move(**plan)));
#endif
  ovrid_client::test::ScriptedServer server{options};
  if (server.port() == 0) return 1;  // the server has said why it cannot listen
  spdlog::info("listening on 127.0.0.1:{}", server.port());

  for (;;) {
    server.script(steps);
    const auto outcome = server.wait(std::chrono::hours(24 * 365));
    if (outcome.passed) {
      spdlog::info("script played to its end; again for the next connection");
    } else {
      spdlog::warn("script failed: {}", outcome.failure);
    }
    // A script that fails at once must not spin.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

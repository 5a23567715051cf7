// ovrid-testserver: a game server on 127.0.0.1 for trying the client on this machine. It plays a
// script (built in, or from --script FILE) for each connection in turn and logs what arrives.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include "crowd.hpp"
#include "script_file.hpp"
#ifdef OVRID_TESTSERVER_UPDATES
#include "update_options.hpp"
#endif

int main(int argc, char** argv) {
  CLI::App app{"A scripted game server on 127.0.0.1 for trying the client.\n"
               "Built-in script: greet, accept any login and keep each account for as long as the server runs "
               "(its characters, Hero and Mage to begin with, each with zen, items, skills, friends, letters and "
               "guild, and its warehouse); list, create and delete characters, and let one enter a small world "
               "around (130, 130) of map 0 that answers every request of the client: monsters to fight, the shop, "
               "the warehouse, the goblin, the trainer and the harmony houses, the Square's and the Castle's "
               "gatekeepers, the guild master, and two players who trade, party, guild, befriend and write back. "
               "Chat lines are said back; /trade, /invite, /friend, /join and /mail make a player ask for what the "
               "invitation windows show. Keep-alives are echoed and everything that arrives is logged."};
  app.footer(std::string{ovrid_testserver::script_format()});
  std::uint16_t port = 0;
  std::string script_path;
  unsigned wait_seconds = 60;
  std::string trade_asker;
  std::size_t crowd = 0;
  app.add_option("--port", port, "TCP port on 127.0.0.1 (0: the system picks one)")->required();
  app.add_option("--script", script_path, "script file to play instead of the built-in one")->check(CLI::ExistingFile);
  app.add_option("--trade-asker", trade_asker,
                 "in the built-in world, a player of this name asks for a trade on each entry; accepting opens it");
  app.add_option("--crowd", crowd, "in the built-in world, this many figures stand around the entry spot (for benchmarks)")
      ->check(CLI::Range(std::size_t{0}, ovrid_testserver::MOST_IN_CROWD));
  app.add_option("--wait", wait_seconds, "seconds a step waits for the client (default 60)")->check(CLI::Range(1u, 86'400u));
#ifdef OVRID_TESTSERVER_UPDATES
  ovrid_testserver::UpdateOptions updates;
  ovrid_testserver::add_update_options(app, updates);
#endif
  CLI11_PARSE(app, argc, argv);

  auto accounts = std::make_shared<ovrid_testserver::Accounts>(
      std::vector<ovrid_client::test::script::CharacterSpec>{{"Hero", 50, 0x20}, {"Mage", 30, 0x00}});
  if (!trade_asker.empty()) accounts->ask_trade_on_entry(trade_asker);
  accounts->bring_crowd(crowd);
  auto steps = ovrid_testserver::default_script(accounts);
  if (!script_path.empty()) {
    std::ifstream file{script_path};
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = ovrid_testserver::parse_script(text.str());
    if (!parsed) {
      std::fprintf(stderr, "%s: %s\n", script_path.c_str(), parsed.error().c_str());
      return 2;
    }
    steps = std::move(*parsed);
  }

  ovrid_client::test::ScriptedServer::Options options;
  options.port = port;
  options.step_limit = std::chrono::seconds(wait_seconds);
  options.echo_keepalives = true;
  options.kept = 1000;
  options.log = [](std::string_view line) { spdlog::info("{}", line); };
#ifdef OVRID_TESTSERVER_UPDATES
  auto plan = ovrid_testserver::update_plan(updates, [](const std::string& line) { spdlog::info("{}", line); });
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

// What the client writes to its log over a whole connection: the periodic status line only in the
// world, and never the password.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "manual_clock.hpp"
#include "session_support.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;

struct LogLine {
  std::string logger;
  std::string text;
};

// The base class holds its mutex while it calls sink_it_, and lines() takes the same one, so a
// test can read while the session is still logging.
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<LogLine> lines() {
    const std::lock_guard lock{mutex_};
    return lines_;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    // The message only refers to its name and text, so both are copied. The payload is the text
    // before any pattern is applied, which lets tests compare it without a time or level in front.
    lines_.push_back({std::string{message.logger_name.data(), message.logger_name.size()},
                      std::string{message.payload.data(), message.payload.size()}});
  }
  void flush_() override {}

 private:
  std::vector<LogLine> lines_;
};

// Adds the sink to the client's loggers at trace level for one test, and takes it off again.
class LogCapture {
 public:
  LogCapture() : sink_{std::make_shared<CaptureSink>()} {
    for (const char* name : {"ovrid_client::client::session", "ovrid_client::client::runner"}) {
      auto logger = spdlog::get(name);
      // A logger that does not exist yet is cloned from the default one and registered, so a later
      // lookup by name finds the one that carries the sink.
      if (!logger) {
        logger = spdlog::default_logger()->clone(name);
        spdlog::register_logger(logger);
      }
      // The old level is kept before trace replaces it, for the destructor to restore.
      loggers_.push_back({logger, logger->level()});
      logger->sinks().push_back(sink_);
      logger->set_level(spdlog::level::trace);
    }
  }
  // Changing a logger's sink list is not guarded against logging at the same time, so the client
  // has to be gone by now. The test sees to that by declaring the capture outside the client's
  // block.
  ~LogCapture() {
    for (auto& [logger, level] : loggers_) {
      auto& sinks = logger->sinks();
      std::erase(sinks, sink_);
      logger->set_level(level);
    }
  }
  // A copy's destructor would take the sink off while the first capture is still in use.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() { return sink_->lines(); }
  std::vector<LogLine> status_lines() {
    std::vector<LogLine> found;
    for (auto& line : lines()) {
      if (line.logger == "ovrid_client::client::session" && line.text.starts_with("status ")) found.push_back(line);
    }
    return found;
  }

 private:
  std::shared_ptr<CaptureSink> sink_;
  std::vector<std::pair<std::shared_ptr<spdlog::logger>, spdlog::level::level_enum>> loggers_;
};

TEST(StatusLine, ComesEveryPeriodInTheWorldOnlyAndTheLogNeverHoldsThePassword) {
  struct Case {
    std::uint64_t status_secs;
    bool written;
  };
  // With a period of 0 no line may be written, even in the world.
  const Case cases[] = {{1, true}, {0, false}};
  const auto period = test_timings().config_second;  // one status second, scaled
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status_secs);
    ScriptedServer server;
    server.script({accept(), send(greeting()), expect(login("account1", "secret99")), send(login_result(1)),
                   expect(character_list_request()), send(character_list({{"Hero", 5, 0x20}})),
                   expect(enter_world("Hero")), reached("before"), pause_until("enter"),
                   send(world_entry({.map = 0, .x = 10, .y = 20})), sync_point("in world"), stand_still(5s)});
    auto config = test_config(server.port());
    config.choose_manually = false;
    config.status_secs = c.status_secs;
    LogCapture log;
    {
      const auto clock = std::make_shared<ManualClock>();
      TestClient client{config, test_timings(), clock};
      // The script now holds back the world entry, so the periods that pass next are spent outside
      // the world.
      ASSERT_TRUE(server.wait_reached("before"));
      // Several status periods pass while the session waits for the world entry.
      ASSERT_TRUE(clock->advance(3 * period));
      EXPECT_TRUE(log.status_lines().empty());
      server.resume("enter");
      // The sync notice is sent behind the world entry. Once the client reports it, the entry has
      // been handled and the periods counted next all fall in the world.
      ASSERT_TRUE(client.wait_notice("sync in world"));
      // One line for each period in the world, not one for each round of the session.
      ASSERT_TRUE(clock->advance(5 * period));
      const auto status = log.status_lines();
      if (c.written) {
        ASSERT_EQ(status.size(), 5u);
        EXPECT_EQ(status[0].text,
                  "status char=Hero lv=5 hp=0/0 exp=0 zen=0 map=0 pos=(10,20) walking=false players=0 monsters=0");
      } else {
        EXPECT_TRUE(status.empty());
      }
    }
    EXPECT_TRUE(server.finished());
    // Read after the client's block has ended, so lines written during its shutdown are searched
    // too. The check for an empty log keeps the password search from passing on nothing.
    const auto lines = log.lines();
    EXPECT_FALSE(lines.empty());
    for (const auto& line : lines) EXPECT_EQ(line.text.find("secret99"), std::string::npos) << line.text;
  }
}

}  // namespace
}  // namespace ovrid_client::test

#pragma once
// The walk tests' fixture: a session in the world at (130, 130) of map 0 against the scripted
// server, on a manual clock that each test moves itself. One class for the walk tests' units.

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "manual_clock.hpp"
#include "session_support.hpp"
#include "walk_session.hpp"

namespace ovrid_client::test {

using namespace std::chrono_literals;
using namespace script;
using client::ClientStatus;
using client::WalkError;
using region::TilePos;

inline constexpr std::uint8_t EAST = 3;   // straight, dx +1
inline constexpr std::uint8_t SOUTH = 5;  // straight, dy +1
inline constexpr std::uint8_t SOUTH_EAST = 4;  // diagonal

using WalkAnswer = std::expected<TilePos, WalkError>;

template <class T>
inline bool is_ready(const std::future<T>& future) {
  return future.wait_for(0s) == std::future_status::ready;
}

class WalkTest : public testing::Test {
 protected:
  WalkTest() { put_test_terrain(0, flat_grid(0)); }
  ~WalkTest() override { clear_test_terrain(); }

  // Enters the world, then plays `after`, then waits until the test is done.
  void start(std::vector<Step> after, const WorldStart& where = {}, std::uint64_t packet_steps = 4,
             std::uint64_t step_ms = WALK_STEP_MS) {
    auto steps = enter_world_steps(where);
    steps.insert(steps.end(), after.begin(), after.end());
    steps.push_back(pause_until("end"));
    server.script(steps);
    auto config = walk_config(server.port(), where);
    config.packet_steps = packet_steps;
    config.step_ms = step_ms;
    config.pause_one_in = pause_one_in;
    config.pause_ms = pause_ms;
    client.emplace(config, test_timings(), clock);
    ASSERT_TRUE(client->wait_status<ClientStatus::InWorld>());
  }
  testing::AssertionResult end() {
    server.resume("end");
    return server.finished();
  }
  std::optional<client::OwnCharacter> own() { return (*client)->build_snapshot()->own_character; }
  std::future<WalkAnswer> walk(std::vector<std::uint8_t> steps, std::optional<region::Tile> from = std::nullopt) {
    return client->start((*client)->walk(std::move(steps), from));
  }
  // Moves the clock to `offset` after `from` and waits for the session to be done with it.
  testing::AssertionResult at(client::ClientClock::time_point from, std::chrono::milliseconds offset) {
    if (clock->advance_to(from + offset)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the session did not settle at " << offset.count() << " ms";
  }
  // Waits until the server has received `count` walk packets in all.
  testing::AssertionResult packets_reach(std::size_t count) {
    const auto until = std::chrono::steady_clock::now() + WAIT_LIMIT;
    while (walk_packets_received(server).size() < count) {
      if (std::chrono::steady_clock::now() >= until) {
        return testing::AssertionFailure() << walk_packets_received(server).size() << " walk packets, not " << count;
      }
      std::this_thread::sleep_for(1ms);
    }
    return testing::AssertionSuccess();
  }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  ScriptedServer server{moving_server_options()};
  std::optional<TestClient> client;
  std::uint32_t pause_one_in = 0;
  client::MillisRange pause_ms{500, 1500};
};

}  // namespace ovrid_client::test

// The runner over loopback TCP: the back-off between connections, the answers while offline, the
// back-off started again after a long session.

#include <gtest/gtest.h>

#include <random>

#include "ovrid_client/client/backoff.hpp"
#include "into_world_script.hpp"
#include "manual_clock.hpp"
#include "session_support.hpp"
#include "walk_requests.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using client::ClientEvent;
using client::ClientStatus;
using client::DisconnectReason;

TEST(Backoff, DoublesToSixtySecondsWithinTheJitter) {
  const client::Timings timings;
  std::mt19937_64 random{1};
  std::uint64_t attempt = 0;
  const double base[] = {1, 2, 4, 8, 16, 32, 60, 60, 60};
  for (double seconds : base) {
    const double pause = std::chrono::duration<double>(client::reconnect_delay(attempt, random, timings)).count();
    EXPECT_GE(pause, seconds * 0.8);
    EXPECT_LT(pause, seconds * 1.2);
  }
  EXPECT_EQ(attempt, 9u);
}

// The client's clock stands still here: the commands are answered, and the quit is taken, within
// a pause that never ends. The client starts only once the server has stopped listening, or its
// first connection could still be taken.
TEST(Runner, UnreachableServerCyclesAndAnswersCommandsAtOnce) {
  ScriptedServer server;
  server.script({refuse(), reached("refusing"), hold(3s)});
  ASSERT_TRUE(server.wait_reached("refusing"));
  client::Timings timings = test_timings();
  timings.backoff.fill(1s);  // a long pause to send commands in
  TestClient client{test_config(server.port()), timings, std::make_shared<ManualClock>()};
  const auto waiting = client.wait_status<ClientStatus::Reconnecting>();
  ASSERT_TRUE(waiting);
  EXPECT_EQ(waiting->code, DisconnectReason::ConnectFailed);
  EXPECT_TRUE(waiting->reason.starts_with("connect 127.0.0.1:" + std::to_string(server.port()) + ": "));
  const auto disconnected = client.wait_events<ClientEvent::Disconnected>(1);
  EXPECT_EQ(disconnected.at(0).kind, DisconnectReason::ConnectFailed);

  const auto walked = client.call(client->walk({region::Direction{}}));
  ASSERT_FALSE(walked.has_value());
  EXPECT_EQ(walked.error(), client::WalkError::NotInWorld);
  const auto entered = client.call(client->enter_world("Hero"));
  EXPECT_EQ(entered.error(), client::EnterError::NotChoosing);

  client.call(client->quit());
  const auto stopped = client.wait_status<ClientStatus::Stopped>();
  ASSERT_TRUE(stopped);
  EXPECT_FALSE(stopped->reason);
}

// The pauses and the session's length are on a manual clock that the test walks from timer to
// timer; the server stamps the connections with it.
TEST(Runner, ALongSessionInTheWorldStartsTheBackOffAgain) {
  const auto clock = std::make_shared<ManualClock>();
  ScriptedServer::Options options;
  options.background = {keepalive(), idle_face()};
  options.stamps = clock;
  ScriptedServer server{options};
  std::vector<Step> steps{drop(), drop(), drop()};
  for (auto& step : into_world()) steps.push_back(step);
  steps.insert(steps.end(), {reached("in the world"), pause_until("leave"), close(), accept(), reached("back"),
                             stand_still(50ms)});
  server.script(steps);
  client::Timings timings = test_timings();
  timings.backoff = {50ms, 100ms, 200ms, 400ms, 800ms, 800ms, 800ms};
  timings.long_session = 40ms;
  auto config = test_config(server.port());
  config.choose_manually = false;
  TestClient client{config, timings, clock};
  // Time moves only while the runner pauses, so the logins take none of it.
  const auto step_while_paused = [&] {
    if ((*client).build_snapshot()->status.is<ClientStatus::Reconnecting>()) {
      ASSERT_TRUE(clock->advance(1ms));
    }
  };
  while (!server.wait_reached("in the world", 1ms)) step_while_paused();
  ASSERT_TRUE(client.wait_status<ClientStatus::InWorld>());
  ASSERT_TRUE(clock->advance(80ms));
  server.resume("leave");
  while (!server.wait_reached("back", 1ms)) step_while_paused();
  ASSERT_TRUE(server.finished());
  const auto connections = server.connections();
  ASSERT_EQ(connections.size(), 5u);
  EXPECT_GE(connections[3] - connections[2], 160ms);  // the third pause, 200 ms less the jitter
  // After the long session the first pause again, not the fourth.
  const auto after_session = connections[4] - connections[3];
  EXPECT_LT(after_session, 80ms + 150ms);
}

}  // namespace
}  // namespace ovrid_client::test

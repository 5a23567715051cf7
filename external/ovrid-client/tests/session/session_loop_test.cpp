// The session loop over loopback TCP: keep-alives, the idle facing request and the notices that
// end a session.

#include <gtest/gtest.h>

#include "into_world_script.hpp"
#include "manual_clock.hpp"
#include "session_support.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using client::ClientEvent;
using client::ClientStatus;
using client::DisconnectReason;

// Client and server stamps share one manual clock, so intervals can be compared exactly instead of
// within a tolerance.
TEST(SessionLoop, PeriodicKeepAlivesAtTheListAndTheEchoGivesTheLatency) {
  const auto clock = std::make_shared<ManualClock>();
  ScriptedServer::Options options;
  // With no background requests allowed for, a keep-alive is not passed over while another request
  // is awaited: it has to arrive at its own step.
  options.background = {};
  options.stamps = clock;
  ScriptedServer server{options};
  Capture keepalives;
  server.script({accept(), send(greeting()), expect(login()), send(login_result(1)),
                 expect(character_list_request()), send(character_list({{"Hero", 5, 0x20}})),
                 expect(keepalive()).into(keepalives), echo_keepalive(), reached("one"),
                 expect(keepalive()).into(keepalives), reached("two"), stand_still(2s)});
  auto config = test_config(server.port());
  config.keepalive_secs = 10;  // 100 ms
  TestClient client{config, test_timings(), clock};
  ASSERT_TRUE(server.wait_reached("one"));
  // The period is 100 ms: at 99 ms there is still one keep-alive, and the next millisecond brings
  // the second.
  ASSERT_TRUE(clock->advance(99ms));
  EXPECT_EQ(keepalives.all().size(), 1u);
  ASSERT_TRUE(clock->advance(1ms));
  ASSERT_TRUE(server.wait_reached("two"));
  const auto frames = keepalives.all();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1].at - frames[0].at, 100ms);
  // Only the first keep-alive was echoed, and that one reply is enough for a measured mark.
  const auto mark = client->read_timed_mark();
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->state, client::LatencyMark::MEASURED);
  EXPECT_LT(mark->value, 1000u);

}

// Checks the request sent after an idle time in the world, from both sides of the limit: one
// millisecond before it nothing may come, at the limit the request must.
TEST(SessionLoop, IdleKeepAliveInTheWorldIsTheFacingRequest) {
  const auto clock = std::make_shared<ManualClock>();
  ScriptedServer::Options options;
  options.background = {};
  ScriptedServer server{options};
  auto steps = into_world();
  // Added behind the steps that lead into the world, so this is the next request the script awaits
  // after the entry.
  steps.insert(steps.end(), {expect(request("face", proto::FrameKind::C1, 0x18)), reached("faced"), stand_still(20ms)});
  server.script(steps);
  auto config = test_config(server.port());
  config.keepalive_secs = 0;
  // Lets the client pick its character itself: the test just waits for the world and makes no
  // choice.
  config.choose_manually = false;
  TestClient client{config, test_timings(), clock};
  ASSERT_TRUE(client.wait_status<ClientStatus::InWorld>());
  // The world entry was the last write: the facing request follows it after the idle time.
  ASSERT_TRUE(clock->advance(test_timings().idle_keepalive - 1ms));
  // These 20 ms are real time. The manual clock does not move meanwhile, so waiting longer cannot
  // bring the request about.
  EXPECT_FALSE(server.wait_reached("faced", 20ms));
  ASSERT_TRUE(clock->advance(1ms));
  EXPECT_TRUE(server.wait_reached("faced"));
  ASSERT_TRUE(server.finished());
}

TEST(SessionLoop, EndingNoticesReconnectAfterTheirWait) {
  struct Case {
    ServerFrame notice;
    const char* reason;
    DisconnectReason code;
  };
  const Case cases[] = {{kicked_notice(0), "kicked by a GM", DisconnectReason::Kicked},
                        {logged_in_elsewhere_notice(1), "account logged in elsewhere",
                         DisconnectReason::LoggedInElsewhere}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const auto clock = std::make_shared<ManualClock>();
    ScriptedServer::Options options;
    options.stamps = clock;
    ScriptedServer server{options};
    auto steps = into_world();
    // Two notices are sent, first the kick text with an added exclamation mark and then the exact
    // one. If the first ended the session, the logged-in-elsewhere case would report the wrong
    // reason.
    steps.insert(steps.end(), {send(server_notice(1, std::string{KICKED_TEXT} + "!")), send(c.notice),
                               expect_close(), accept(), stand_still(50ms)});
    server.script(steps);
    auto config = test_config(server.port());
    config.choose_manually = false;
    config.notice_wait_secs = 20;  // 200 ms
    TestClient client{config, test_timings(), clock};
    const auto waiting = client.wait_status<ClientStatus::Reconnecting>();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->reason, c.reason);
    EXPECT_EQ(waiting->code, c.code);
    // The reconnect wait runs on the manual clock, so the clock is moved on until the server has
    // seen a second connection.
    ASSERT_TRUE(step_until(*clock, [&] { return server.connections().size() == 2; }));
    ASSERT_TRUE(server.finished());
    // The longer text only informs; the exact one ends the session, after its event.
    const auto events = client.events();
    std::size_t notices = 0;
    // A notice may be published as either of two event types, so both are counted, and each of the
    // two notices sent has to appear once.
    for (const auto& event : events) notices += event.is<ClientEvent::Notice>() || event.is<ClientEvent::TimedNotice>();
    EXPECT_EQ(notices, 2u);
    const auto connections = server.connections();
    ASSERT_EQ(connections.size(), 2u);
    // A lower bound only: the gap counts from the first accept, before the notice was sent, and
    // the clock's steps may overshoot the 200 ms.
    EXPECT_GE(connections[1] - connections[0], 200ms);
  }
}

}  // namespace
}  // namespace ovrid_client::test

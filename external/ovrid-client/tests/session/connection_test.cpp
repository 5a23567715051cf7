// The runner and the session loop over loopback TCP: back-off, offline answers, keep-alives,
// session-ending notices and the character-list edits.

#include <gtest/gtest.h>

#include "ovrid_client/client/backoff.hpp"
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

// Runs a real client against a scripted server on loopback and checks what it reports and when it
// reconnects. The session tests write the server's steps first, then start the client on that
// server's port and follow progress through named reached marks. Where lengths matter, the client
// and the server's stamps share one manual clock, so time passes only when the test advances it.
// The helper here gives the steps from accept to world entry; one name goes into both the list and
// the expected enter request, because the client can enter only what was listed.
std::vector<Step> into_world(std::string_view name = "Hero") {
  return {accept(),
          send(greeting()),
          expect(login()),
          send(login_result(1)),
          expect(character_list_request()),
          send(character_list({{std::string{name}, 5, 0x20}})),
          expect(enter_world(name)),
          send(world_entry({.map = 0, .x = 10, .y = 20, .direction = 5}))};
}

TEST(Backoff, DoublesToSixtySecondsWithinTheJitter) {
  const client::Timings timings;
  std::mt19937_64 random{1};
  // reconnect_delay takes the counter by reference and advances it itself, so nine calls must
  // leave it at 9.
  std::uint64_t attempt = 0;
  // The default table has seven entries, 1 s to 60 s; the eighth and ninth attempts stay on the
  // last one instead of running past it.
  const double base[] = {1, 2, 4, 8, 16, 32, 60, 60, 60};
  for (double seconds : base) {
    const double pause = std::chrono::duration<double>(client::reconnect_delay(attempt, random, timings)).count();
    EXPECT_GE(pause, seconds * 0.8);
    // The upper end is excluded: the 32 s step may give 25.6 s up to just under 38.4 s. The fixed
    // seed makes the draws the same on every run.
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
  // Only the address prefix is compared, so the wording of the connection error that follows it
  // may vary.
  EXPECT_TRUE(waiting->reason.starts_with("connect 127.0.0.1:" + std::to_string(server.port()) + ": "));
  const auto disconnected = client.wait_events<ClientEvent::Disconnected>(1);
  EXPECT_EQ(disconnected.at(0).kind, DisconnectReason::ConnectFailed);

  // No session exists during the pause, so the runner has to answer by itself. With the clock
  // still, an answer that waited for the next connection would not come.
  const auto walked = client.call(client->walk({region::Direction{}}));
  ASSERT_FALSE(walked.has_value());
  EXPECT_EQ(walked.error(), client::WalkError::NotInWorld);
  const auto entered = client.call(client->enter_world("Hero"));
  EXPECT_EQ(entered.error(), client::EnterError::NotChoosing);

  client.call(client->quit());
  const auto stopped = client.wait_status<ClientStatus::Stopped>();
  ASSERT_TRUE(stopped);
  // A requested stop carries no reason, unlike the stop after a refused login.
  EXPECT_FALSE(stopped->reason);
}

// The pauses and the session's length are on a manual clock that the test walks from timer to
// timer; the server stamps the connections with it.
TEST(Runner, ALongSessionInTheWorldStartsTheBackOffAgain) {
  const auto clock = std::make_shared<ManualClock>();
  ScriptedServer::Options options;
  // These are the requests the client sends on its own as time passes; as background they need no
  // step in the script.
  options.background = {keepalive(), idle_face()};
  options.stamps = clock;
  ScriptedServer server{options};
  // Three dropped connections use up the pauses of 50, 100 and 200 ms before the fourth one
  // reaches the world.
  std::vector<Step> steps{drop(), drop(), drop()};
  for (auto& step : into_world()) steps.push_back(step);
  steps.insert(steps.end(), {reached("in the world"), pause_until("leave"), close(), accept(), reached("back"),
                             stand_still(50ms)});
  server.script(steps);
  client::Timings timings = test_timings();
  // The entries lie far enough apart to tell the first pause from the fourth, even with a fifth of
  // jitter either way.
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
  // Twice the 40 ms threshold, so the session counts as long. The server closes only after
  // "leave", so the time has to pass before the resume below.
  ASSERT_TRUE(clock->advance(80ms));
  server.resume("leave");
  while (!server.wait_reached("back", 1ms)) step_while_paused();
  ASSERT_TRUE(server.finished());
  const auto connections = server.connections();
  // Three dropped connections, the one in the world and the return after it.
  ASSERT_EQ(connections.size(), 5u);
  EXPECT_GE(connections[3] - connections[2], 160ms);  // the third pause, 200 ms less the jitter
  // After the long session the first pause again, not the fourth.
  const auto after_session = connections[4] - connections[3];
  // The difference holds the 80 ms in the world plus the pause. A first pause adds at most 60 ms,
  // 140 ms in all; a fourth would add at least 320 ms and break the 230 ms bound.
  EXPECT_LT(after_session, 80ms + 150ms);
}

TEST(SessionLoop, PeriodicKeepAlivesAtTheListAndTheEchoGivesTheLatency) {
  const auto clock = std::make_shared<ManualClock>();
  ScriptedServer::Options options;
  // With no background, each keep-alive has to match an expect step and so lands in the capture.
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
  // The clock has not moved yet: the first keep-alive goes out as soon as the list is there, not
  // after a full period.
  ASSERT_TRUE(server.wait_reached("one"));
  ASSERT_TRUE(clock->advance(99ms));
  EXPECT_EQ(keepalives.all().size(), 1u);
  ASSERT_TRUE(clock->advance(1ms));
  ASSERT_TRUE(server.wait_reached("two"));
  const auto frames = keepalives.all();
  ASSERT_EQ(frames.size(), 2u);
  // Equality can be exact because both stamps come from the manual clock, which moved 99 ms and
  // then 1 ms in between.
  EXPECT_EQ(frames[1].at - frames[0].at, 100ms);
  const auto mark = client->read_timed_mark();
  ASSERT_TRUE(mark);
  // The server echoes only the first keep-alive; that one answer is enough for a measured value,
  // and the unanswered second does not take it away.
  EXPECT_EQ(mark->state, client::LatencyMark::MEASURED);
  EXPECT_LT(mark->value, 1000u);

}

TEST(SessionLoop, IdleKeepAliveInTheWorldIsTheFacingRequest) {
  const auto clock = std::make_shared<ManualClock>();
  ScriptedServer::Options options;
  options.background = {};
  ScriptedServer server{options};
  auto steps = into_world();
  steps.insert(steps.end(), {expect(request("face", proto::FrameKind::C1, 0x18)), reached("faced"), stand_still(20ms)});
  server.script(steps);
  auto config = test_config(server.port());
  // The script has no step for a periodic keep-alive and the background is empty, so the facing
  // request must be the next frame after the world entry.
  config.keepalive_secs = 0;
  config.choose_manually = false;
  TestClient client{config, test_timings(), clock};
  // The clock may move only after this. Advancing during the login would shift the last write,
  // from which the idle time counts.
  ASSERT_TRUE(client.wait_status<ClientStatus::InWorld>());
  // The world entry was the last write: the facing request follows it after the idle time.
  ASSERT_TRUE(clock->advance(test_timings().idle_keepalive - 1ms));
  // Showing that nothing came needs real time: a frame sent too early gets 20 ms to arrive while
  // the manual clock stays 1 ms short of the limit.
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
    steps.insert(steps.end(), {send(server_notice(1, std::string{KICKED_TEXT} + "!")), send(c.notice),
                               expect_close(), accept(), stand_still(50ms)});
    server.script(steps);
    auto config = test_config(server.port());
    config.choose_manually = false;
    config.notice_wait_secs = 20;  // 200 ms
    TestClient client{config, test_timings(), clock};
    // The login and the notices take no clock time, so the gap measured between the two
    // connections is the wait alone.
    const auto waiting = client.wait_status<ClientStatus::Reconnecting>();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->reason, c.reason);
    EXPECT_EQ(waiting->code, c.code);
    ASSERT_TRUE(step_until(*clock, [&] { return server.connections().size() == 2; }));
    ASSERT_TRUE(server.finished());
    // The longer text only informs; the exact one ends the session, after its event.
    const auto events = client.events();
    std::size_t notices = 0;
    for (const auto& event : events) notices += event.is<ClientEvent::Notice>() || event.is<ClientEvent::TimedNotice>();
    // Both event types are counted together, so the test does not fix which of them a notice
    // becomes.
    EXPECT_EQ(notices, 2u);
    const auto connections = server.connections();
    ASSERT_EQ(connections.size(), 2u);
    // The first back-off pause alone would be about 10 ms, so reaching 200 ms shows that the
    // configured notice wait was used.
    EXPECT_GE(connections[1] - connections[0], 200ms);
  }
}

TEST(CharacterList, CreateAndDeleteAnswerByTheServersResult) {
  ScriptedServer server;
  // After the list the next expected frame is the creation of "Fresh". The two commands refused
  // before it must therefore be answered without sending anything.
  server.script({accept(), send(greeting()), expect(login()), send(login_result(1)),
                 expect(character_list_request()), send(character_list({{"Hero", 5, 0x20}, {"Old", 3, 0x00}})),
                 expect(create_character("Fresh", 1)), send(character_created({"Fresh", 1, 0x20}, 2)),
                 expect(delete_character("Old")), send(character_deleted(0)), expect(delete_character("Old")),
                 send(character_deleted(1)), stand_still(2s)});
  TestClient client{test_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(client.wait_status<ClientStatus::CharacterList>());

  EXPECT_EQ(client.call(client->leave_to_character_list()).error(), client::StateError::NotInWorld);
  EXPECT_EQ(client.call(client->create_character("Hero", 0x20)).error(), client::CreateCharacterError::NameTaken);
  // The class byte 0x20 goes out as family 1, its top three bits (0x20 / 32), which is what the
  // script expects.
  const auto created = client.call(client->create_character("Fresh", 0x20));
  ASSERT_TRUE(created.has_value());
  EXPECT_EQ(created->name, "Fresh");
  // A refusal leaves "Old" in the list, so the same name can be tried again; the second result, 1,
  // confirms the deletion.
  EXPECT_EQ(client.call(client->delete_character("Old")).error(), client::DeleteCharacterError::Refused);
  EXPECT_TRUE(client.call(client->delete_character("Old")).has_value());
  const auto listed = client.wait_status<ClientStatus::CharacterList>(
      [](const auto& list) { return list.characters.size() == 2; });
  ASSERT_TRUE(listed);
  // The first list also held two characters, so the count cannot tell the lists apart; the names
  // and their order do.
  EXPECT_EQ(listed->characters[0].name, "Hero");
  EXPECT_EQ(listed->characters[1].name, "Fresh");
}

}  // namespace
}  // namespace ovrid_client::test

// The login flow end to end over loopback TCP: the client against the scripted server.

#include <gtest/gtest.h>

#include "manual_clock.hpp"
#include "ovrid_client/client/timings.hpp"
#include "session_support.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using client::ClientEvent;
using client::ClientStatus;
using client::DisconnectReason;

// Takes the client through login, character list and world entry against a scripted server, and
// checks how each stage succeeds, is refused or times out. Most tests leave a manual clock
// untouched, so that only the server's answers move the client on; the time-out table advances it
// by exactly one limit. A server is built before its client, whose configuration needs the port.
// Small step helpers let the table's conversations share one beginning. The first test pins the
// full-length limits and the division that shortens them: 15 s scaled down by 1000 is 15 ms.
TEST(Timings, DefaultsAreTheProtocolFigures) {
  const client::Timings t;
  EXPECT_EQ(t.connect_limit, 10s);
  const std::array<client::Timings::Duration, 7> backoff{1s, 2s, 4s, 8s, 16s, 32s, 60s};
  EXPECT_EQ(t.backoff, backoff);
  EXPECT_EQ(t.long_session, 300s);
  EXPECT_EQ(t.greeting_limit, 5s);
  EXPECT_EQ(t.auth_limit, 10s);
  EXPECT_EQ(t.character_list_limit, 10s);
  EXPECT_EQ(t.edit_limit, 10s);
  EXPECT_EQ(t.create_limit, 10s);
  EXPECT_EQ(t.enter_limit, 15s);
  EXPECT_EQ(t.leaving_limit, 10s);
  EXPECT_EQ(t.idle_keepalive, 20s);
  EXPECT_EQ(t.quit_read_limit, 5s);
  EXPECT_EQ(t.already_online_wait, 10s);
  EXPECT_EQ(t.config_second, 1s);
  EXPECT_EQ(t.reply_short, 2s);
  EXPECT_EQ(t.reply_medium, 3s);
  EXPECT_EQ(t.reply_long, 5s);
  EXPECT_EQ(t.scaled_down(1000).enter_limit, 15ms);
}

TEST(LoginFlow, LogsInListsCharactersAndEntersTheWorld) {
  ScriptedServer server;
  Capture login_frame;
  // The number in the greeting becomes the character's id, checked at the end of the test.
  server.script({accept(), send(greeting(0x0042)), expect(login("account1", "secret99")).into(login_frame),
                 send(login_result(1)), expect(character_list_request()),
                 send(character_list({{"Hero", 50, 0x20}, {"Mage", 12, 0x00}})), reached("listed"),
                 expect(enter_world("Mage")), send(world_entry({.map = 2, .x = 130, .y = 120, .direction = 3})),
                 stand_still(5s)});
  TestClient client{test_config(server.port()), test_timings(), std::make_shared<ManualClock>()};

  const auto listed = client.wait_status<ClientStatus::CharacterList>();
  ASSERT_TRUE(listed);
  // Has to hold before the list is indexed below, hence an assertion that ends the test.
  ASSERT_EQ(listed->characters.size(), 2u);
  EXPECT_EQ(listed->characters[1].name, "Mage");
  EXPECT_EQ(login_frame.last().frame_size, 68u);

  // The client stays at the list until this command; tests that want it to go on by itself turn
  // choose_manually off.
  EXPECT_TRUE(client.call(client->enter_world("Mage")).has_value());
  ASSERT_TRUE(client.wait_status<ClientStatus::InWorld>());
  const auto entered = client.wait_events<ClientEvent::EnteredWorld>(1);
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0].character.name, "Mage");
  // The event joins several frames: name and level come from the list record, the id from the
  // greeting, and map, position and facing from the world entry, where direction 3 reads as East.
  EXPECT_EQ(entered[0].character.level, 12);
  EXPECT_EQ(entered[0].character.id, 0x0042);
  EXPECT_EQ(entered[0].character.map, 2);
  EXPECT_EQ(entered[0].character.x, 130);
  EXPECT_EQ(entered[0].character.facing, proto::msg::Facing::East);
}

TEST(LoginFlow, ANameGbkCannotDecodeGoesBackAsItCame) {
  // 0xFF cannot start a GBK character, so decoding this name and encoding it again would not give
  // back the same bytes.
  const Bytes raw{0x61, 0x62, 0xFF, 0x63};
  Bytes field = raw;
  // The name field is ten bytes wide; resize fills the six after the raw name with zeros.
  field.resize(10);
  Bytes enter_body{0xF3, 0x03};
  enter_body.insert(enter_body.end(), field.begin(), field.end());
  Bytes delete_body{0xF3, 0x02};
  delete_body.insert(delete_body.end(), field.begin(), field.end());
  // The delete request has ten more bytes after the name, all zero here, for 2 + 10 + 10 = 22 in
  // all.
  delete_body.resize(delete_body.size() + 10);

  // The first record's name field (body bytes 6 to 15) carries the raw bytes.
  ServerFrame listed_frame = character_list({{"odd", 5, 0x20}, {"Mage", 12, 0x00}});
  // Overwrites the whole field, padding included, so nothing of the placeholder "odd" is left.
  std::ranges::copy(field, listed_frame.body.begin() + 6);

  ScriptedServer server;
  server.script({accept(), send(greeting()), expect(login()), send(login_result(1)), expect(character_list_request()),
                 send(listed_frame),
                 expect(exactly("delete the odd name", proto::FrameKind::C1, delete_body)), send(character_deleted(0)),
                 expect(exactly("enter the odd name", proto::FrameKind::C1, enter_body)),
                 send(world_entry({.map = 0, .x = 130, .y = 130})), stand_still(5s)});
  TestClient client{test_config(server.port()), test_timings(), std::make_shared<ManualClock>()};

  const auto listed = client.wait_status<ClientStatus::CharacterList>();
  ASSERT_TRUE(listed);
  const std::string shown = listed->characters[0].name;
  // What stands in for the bad byte is left open; only the readable ends are checked.
  EXPECT_TRUE(shown.starts_with("ab") && shown.ends_with("c")) << shown;
  EXPECT_FALSE(client.call(client->delete_character(shown)).has_value());  // the server keeps it
  // The shown text is the key for both commands, yet the script compares the sent bodies with the
  // raw bytes. The client therefore has to find the record by its shown name and send the field as
  // received.
  EXPECT_TRUE(client.call(client->enter_world(shown)).has_value());
  EXPECT_TRUE(client.wait_status<ClientStatus::InWorld>());
}

TEST(LoginFlow, EachLoginResultEndsAsItsCodeSays) {
  struct Case {
    std::uint8_t result;
    bool stops;
    const char* text;
    DisconnectReason code;
  };
  // Codes 0, 2, 5 and 6 stop the client for good, while 3, 4 and 7 lead to another attempt. Code 7
  // covers results without a text of their own, which are reported by number in hex.
  const Case cases[] = {
      {0, true, "wrong password", DisconnectReason::WrongPassword},
      {2, true, "account account1 does not exist", DisconnectReason::NoSuchAccount},
      {3, false, "account already connected", DisconnectReason::AlreadyOnline},
      {4, false, "server full", DisconnectReason::ServerFull},
      {5, true, "account is blocked", DisconnectReason::Blocked},
      {6, true, "server requires a different client version (login version bytes)", DisconnectReason::VersionRefused},
      {7, false, "unknown login result 0x07", DisconnectReason::ConnectionLost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.result});
    ScriptedServer server;
    server.script({accept(), send(greeting()), expect(login()), send(login_result(c.result)), expect_close()});
    // No time passes: the answer alone ends the session, and the next attempt never starts.
    TestClient client{test_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
    if (c.stops) {
      const auto stopped = client.wait_status<ClientStatus::Stopped>();
      // Stopped holds an optional reason, empty after a requested quit, so both levels are checked
      // before they are read.
      ASSERT_TRUE(stopped && stopped->reason);
      EXPECT_EQ(stopped->reason->reason, c.text);
      EXPECT_EQ(stopped->reason->code, c.code);
    } else {
      const auto waiting = client.wait_status<ClientStatus::Reconnecting>();
      ASSERT_TRUE(waiting);
      EXPECT_EQ(waiting->reason, c.text);
      EXPECT_EQ(waiting->code, c.code);
    }
    // The script ends with expect_close, so finishing it shows that the client closed the
    // connection itself.
    EXPECT_TRUE(server.finished());
  }
}

TEST(LoginFlow, AccountInUseWaitsAtLeastItsMinimumBeforeTheNextAttempt) {
  const auto clock = std::make_shared<ManualClock>();
  ScriptedServer::Options options;
  options.stamps = clock;
  ScriptedServer server{options};
  server.script({accept(), send(greeting()), expect(login()), send(login_result(3)), expect_close(), accept(),
                 stand_still(100ms)});
  TestClient client{test_config(server.port()), test_timings(), clock};
  // The clock is stepped only once the client is pausing; moved earlier, it would count against
  // the login limits instead.
  ASSERT_TRUE(client.wait_status<ClientStatus::Reconnecting>());
  ASSERT_TRUE(step_until(*clock, [&] { return server.connections().size() == 2; }));
  ASSERT_TRUE(server.finished());
  const auto connections = server.connections();
  // Guards the indexing below and shows that stepping did not bring a third attempt.
  ASSERT_EQ(connections.size(), 2u);
  // 10 s scaled; the back-off alone would give about 10 ms.
  EXPECT_GE(connections[1] - connections[0], test_timings().already_online_wait);
}

// Ends with the list already sent, so callers add what the client does next. An empty list is
// allowed and leads to character creation when the client chooses by itself.
std::vector<Step> up_to_the_list(std::initializer_list<CharacterSpec> characters) {
  return {accept(), send(greeting()), expect(login()), send(login_result(1)), expect(character_list_request()),
          send(character_list(characters))};
}

// Appends the extra steps in argument order. The first parameter is taken by value, so a table
// entry passed in is copied and stays usable.
template <class... Parts>
std::vector<Step> joined(std::vector<Step> steps, Parts... more) {
  (steps.push_back(std::move(more)), ...);
  return steps;
}

TEST(LoginFlow, EachStateTimesOutWithItsName) {
  using Limit = client::Timings::Duration client::Timings::*;
  // Waits until the client is in the state, then lets exactly the state's limit pass.
  using TimeOut = std::function<void()>;
  struct Case {
    // Serves as the trace label, as part of the sync notice and as the end of the expected reason,
    // as in "timed out in AwaitAuth". It must match the client's own name for the state exactly.
    const char* state;
    // A pointer to member rather than a value, so the same entry can be read from the scaled
    // timings the client runs with.
    Limit limit;
    // Up to the state; the server then sends a sync notice and waits for the client to close.
    std::vector<Step> conversation;
    // What the user does to reach the state, with the checks of its answers.
    std::function<void(TestClient&, const TimeOut&)> act = nullptr;
    bool automatic = false;  // the session chooses and creates a character itself
  };
  using T = client::Timings;
  const std::vector<Case> cases = {
      {"AwaitGreeting", &T::greeting_limit, {accept()}},
      {"AwaitAuth", &T::auth_limit, {accept(), send(greeting()), expect(login())}},
      {"AwaitCharList", &T::character_list_limit,
       {accept(), send(greeting()), expect(login()), send(login_result(1)), expect(character_list_request())}},
      {"AwaitCreate", &T::create_limit,
       joined(up_to_the_list({}), expect(request("create character", proto::FrameKind::C1, 0xF3, 0x01))), {}, true},
      // A pending edit is answered with "no answer" before the session ends.
      {"Editing", &T::edit_limit, joined(up_to_the_list({{"Hero", 5, 0x20}}), expect(create_character("Fresh", 1))),
       [](TestClient& client, const TimeOut& time_out) {
         ASSERT_TRUE(client.wait_status<ClientStatus::CharacterList>());
         // Started without waiting, since the answer comes only after the time-out; waiting for it
         // here would block with the clock still standing.
         auto created = client.start(client->create_character("Fresh", 0x20));
         time_out();
         // The wait is bounded in real time, so a missing answer fails the test instead of hanging
         // in get().
         ASSERT_EQ(created.wait_for(WAIT_LIMIT), std::future_status::ready);
         EXPECT_EQ(created.get().error(), client::CreateCharacterError::NoAnswer);
       }},
      {"Editing", &T::edit_limit, joined(up_to_the_list({{"Hero", 5, 0x20}}), expect(delete_character("Hero"))),
       [](TestClient& client, const TimeOut& time_out) {
         ASSERT_TRUE(client.wait_status<ClientStatus::CharacterList>());
         auto deleted = client.start(client->delete_character("Hero"));
         // The delete request must be pending before the clock moves; time_out sees to that by
         // waiting for the notice the server sends after reading the request.
         time_out();
         ASSERT_EQ(deleted.wait_for(WAIT_LIMIT), std::future_status::ready);
         EXPECT_EQ(deleted.get().error(), client::DeleteCharacterError::NoAnswer);
       }},
      {"Leaving", &T::leaving_limit,
       joined(up_to_the_list({{"Hero", 5, 0x20}}), expect(enter_world("Hero")),
              send(world_entry({.map = 0, .x = 10, .y = 10})), expect(leave_to_character_list())),
       [](TestClient& client, const TimeOut& time_out) {
         ASSERT_TRUE(client.wait_status<ClientStatus::CharacterList>());
         EXPECT_TRUE(client.call(client->enter_world("Hero")).has_value());
         ASSERT_TRUE(client.wait_status<ClientStatus::InWorld>());
         // Leaving is answered once the request is accepted, before the server replies. The
         // time-out therefore shows only in the disconnect event, not in this result.
         EXPECT_TRUE(client.call(client->leave_to_character_list()).has_value());
         time_out();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    ScriptedServer server;
    // The notice goes out after the server has read the last expected request, and expect_close
    // then requires the client to be the one that ends the connection.
    server.script(joined(c.conversation, sync_point(c.state), expect_close()));
    auto config = test_config(server.port());
    if (c.automatic) {
      // Both settings are needed for the empty list: the first lets the session act without the
      // user, the second gives it a class to create.
      config.choose_manually = false;
      config.create_class = 0x20;
    }
    const auto clock = std::make_shared<ManualClock>();
    TestClient client{config, test_timings(), clock};
    // Frames are read in order: once the notice is in, the client is in the state, and its limit
    // counts from the still clock's present.
    const TimeOut time_out = [&] {
      ASSERT_TRUE(client.wait_notice("sync " + std::string{c.state}));
      // Reads the entry's limit from the scaled timings: edit_limit, 10 s by default, becomes 100
      // ms. The clock moves by no more than that, so a limit counted from a later moment would not
      // run out.
      ASSERT_TRUE(clock->advance(test_timings().*c.limit));
    };
    // Entries without an action reach their state through the server's steps alone.
    if (c.act) {
      c.act(client, time_out);
    } else {
      time_out();
    }
    // The event, unlike the status, cannot be missed while the next attempt starts.
    const auto ended = client.wait_events<ClientEvent::Disconnected>(1);
    ASSERT_FALSE(ended.empty());
    EXPECT_EQ(ended[0].reason, std::string{"timed out in "} + c.state);
    EXPECT_EQ(ended[0].kind, DisconnectReason::ConnectionLost);
    EXPECT_TRUE(server.finished());
  }
}

// The created character must be listed by the server and is then entered; the request carries the
// class family in the high nibble.
TEST(LoginFlow, CreatesTheMissingCharacterItselfAndEntersIt) {
  struct Case {
    const char* what;
    std::optional<std::string> wanted;
    std::vector<CharacterSpec> listed;
  };
  const Case cases[] = {
      {"the wanted character", "Fresh", {{"Other", 9, 0x00}}},
      {"a bot on an empty account", std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServer server;
    Capture create;
    // The script stops at "answer" because an invented name is known only once the request has
    // arrived; the remaining steps are written with that name later.
    server.script({accept(), send(greeting()), expect(login()), send(login_result(1)),
                   expect(character_list_request()), send(character_list(c.listed)),
                   expect(request("create character", proto::FrameKind::C1, 0xF3, 0x01)).into(create),
                   reached("asked"), pause_until("answer")});
    auto config = test_config(server.port());
    config.choose_manually = false;
    config.character = c.wanted;
    config.create_class = 0x47;  // an elf: family 2
    {
      // The inner block destroys the client before the server is asked whether its script
      // finished.
      TestClient client{config, test_timings(), std::make_shared<ManualClock>()};
      ASSERT_TRUE(server.wait_reached("asked"));
      const auto frame = create.last().frame;
      // Two header bytes, two code bytes, ten for the name and one for the class would not fit;
      // the size is pinned so that index 12 below is the last byte.
      ASSERT_EQ(frame.plain.size(), 13u);
      // The family is the top three bits of the class byte: 0x47 / 32 gives 2, and 2 * 16 gives
      // 0x20. The low bits of 0x47 do not reach the request.
      EXPECT_EQ(frame.plain[12], 0x20);
      const std::string name = character_name(frame).value_or("");
      if (c.wanted) {
        EXPECT_EQ(name, *c.wanted);
      } else {
        // "bot" and four digits make seven characters.
        ASSERT_EQ(name.size(), 7u);
        EXPECT_TRUE(name.starts_with("bot"));
        // The search starts at index 3, behind "bot"; finding nothing means that the rest is
        // digits only.
        EXPECT_EQ(name.find_first_not_of("0123456789", 3), std::string::npos);
      }
      auto listed = c.listed;
      listed.push_back({name, 1, 0x40});
      // The new record's index is the old length: 1 beside "Other", 0 on the empty account. The
      // client asks for the list again after the creation and enters from that second list.
      server.script({send(character_created(listed.back(), static_cast<std::uint8_t>(c.listed.size()))),
                     expect(character_list_request()), send(character_list(listed)), expect(enter_world(name)),
                     send(world_entry({.map = 3, .x = 170, .y = 110})), stand_still(5s)});
      // Only now may the server go on; resumed before the new script was set, it would have no
      // steps for the answer.
      server.resume("answer");

      const auto entered = client.wait_events<ClientEvent::EnteredWorld>(1);
      ASSERT_EQ(entered.size(), 1u);
      EXPECT_EQ(entered[0].character.name, name);
      EXPECT_EQ(entered[0].character.level, 1);
      EXPECT_EQ(entered[0].character.class_byte, 0x40);
      EXPECT_TRUE(client.wait_status<ClientStatus::InWorld>());
    }
    EXPECT_TRUE(server.finished());
  }
}

TEST(LoginFlow, ThirdWorldEntryTimeOutInARowStopsTheClient) {
  ScriptedServer server;
  std::vector<Step> steps;
  for (int round = 0; round < 3; ++round) {
    steps.insert(steps.end(), {accept(), send(greeting()), expect(login()), send(login_result(1)),
                               expect(character_list_request()), send(character_list({{"Hero", 5, 0x20}}))});
    // Only the first round waits for the user. In the later rounds the client enters "Hero" again
    // by itself, so the test gives the command once while the script expects it three times.
    if (round == 0) steps.push_back(reached("listed"));
    steps.insert(steps.end(), {expect(enter_world("Hero")), expect_close()});
  }
  server.script(steps);
  // Stays on the steady clock: a test clock cannot step past the stop, where nothing waits on it
  // any more. The test counts the time-outs, not their length.
  TestClient client{test_config(server.port())};
  ASSERT_TRUE(server.wait_reached("listed"));
  // Used only as a wait, so that the command below finds the client choosing.
  client.wait_status<ClientStatus::CharacterList>();
  EXPECT_TRUE(client.call(client->enter_world("Hero")).has_value());
  const auto stopped = client.wait_status<ClientStatus::Stopped>();
  ASSERT_TRUE(stopped && stopped->reason);
  EXPECT_EQ(stopped->reason->reason, "entering Hero timed out 3 times in a row");
  EXPECT_EQ(stopped->reason->code, DisconnectReason::EnterTimedOut);
  // The first two time-outs disconnect and reconnect; the third ends in Stopped and adds no
  // further event of this type.
  EXPECT_EQ(client.events_of<ClientEvent::Disconnected>().size(), 2u);
  EXPECT_TRUE(server.finished());
}

TEST(LoginFlow, QuitInTheWorldSendsTheLogoutAndStops) {
  ScriptedServer server;
  // The server still sends a notice after the logout and only then closes, so the client has to
  // keep reading after its last request.
  server.script({accept(), send(greeting()), expect(login()), send(login_result(1)),
                 expect(character_list_request()), send(character_list({{"Hero", 5, 0x20}})),
                 expect(enter_world("Hero")), send(world_entry({.map = 0, .x = 10, .y = 10})), reached("in world"),
                 expect(logout()), send(server_notice(1, "bye")), close()});
  auto config = test_config(server.port());
  config.choose_manually = false;
  TestClient client{config, test_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(client.wait_status<ClientStatus::InWorld>());
  client.call(client->quit());
  // With the clock still, the limit on reading after a quit cannot run out; the server's close is
  // what ends the session.
  const auto stopped = client.wait_status<ClientStatus::Stopped>();
  ASSERT_TRUE(stopped);
  EXPECT_FALSE(stopped->reason);
  const auto notices = client.wait_events<ClientEvent::Notice>(1);
  // The text was sent after the logout, so its event shows that late frames are still delivered.
  EXPECT_EQ(notices.at(0).text, "bye");
  EXPECT_TRUE(server.finished());
}

}  // namespace
}  // namespace ovrid_client::test

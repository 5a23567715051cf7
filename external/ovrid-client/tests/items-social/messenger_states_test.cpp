// Outside the world the messenger's and the events' commands are refused with their own
// "not in the world", and nothing is sent.

#include <gtest/gtest.h>

#include "manual_clock.hpp"
#include "messenger_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using client::ClientStatus;

// Takes any answer whose error type E has a NotInWorld value and to_string, so one helper serves
// the messenger and event commands although their error types may differ. Success is ruled out
// first because error() may not be read on an expected that holds a value. The error's text goes
// into the failure message.
template <class T, class E>
testing::AssertionResult not_in_world(const std::expected<T, E>& answer) {
  if (answer) return testing::AssertionFailure() << "answered with success";
  if (!(answer.error() == E::NotInWorld)) return testing::AssertionFailure() << answer.error().to_string();
  return testing::AssertionSuccess();
}

// The script stops once the character list is sent and no character is chosen. It has no step for
// any of the commands below.
TEST(MessengerStates, AtTheCharacterListEveryCommandIsNotInTheWorld) {
  ScriptedServer server;
  server.script({accept(), send(greeting()), expect(login()), send(login_result(1)),
                 expect(character_list_request()), send(character_list({{"Hero", 50, 0x40}})), hold(100ms)});
  TestClient client{test_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  // Without this wait the first commands could run during login and would say nothing about the
  // character list.
  ASSERT_TRUE(client.wait_status<ClientStatus::CharacterList>());
  EXPECT_TRUE(not_in_world(client.call(client->chat("hello"))));
  EXPECT_TRUE(not_in_world(client.call(client->whisper("Mage", "hello"))));
  EXPECT_TRUE(not_in_world(client.call(client->friend_list())));
  EXPECT_TRUE(not_in_world(client.call(client->add_friend("Mage"))));
  // No friend request is open here, yet the answer is still NotInWorld: the state is judged before
  // the question.
  EXPECT_TRUE(not_in_world(client.call(client->friend_answer(true))));
  EXPECT_TRUE(not_in_world(client.call(client->delete_friend("Mage"))));
  EXPECT_TRUE(not_in_world(client.call(client->letter_list())));
  EXPECT_TRUE(not_in_world(client.call(client->read_letter(1))));
  EXPECT_TRUE(not_in_world(client.call(client->delete_letter(1))));
  EXPECT_TRUE(not_in_world(client.call(client->send_letter("Mage", "title", "body"))));
  EXPECT_TRUE(not_in_world(client.call(client->enter_castle(1, 0))));
  EXPECT_TRUE(not_in_world(client.call(client->enter_square(1, 0))));
  EXPECT_TRUE(not_in_world(client.call(client->ask_event_entry(0, 0))));
  EXPECT_TRUE(server.finished());
}

}  // namespace
}  // namespace ovrid_client::test

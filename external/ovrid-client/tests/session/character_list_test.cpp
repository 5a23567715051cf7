// Creating and deleting characters at the character list, over loopback TCP.

#include <gtest/gtest.h>

#include "manual_clock.hpp"
#include "session_support.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using client::ClientStatus;

// Logs in to a scripted server, stays at the character list, and checks each command's answer and
// the list left at the end. Two commands are refused by the client itself: the script's next
// expected frame after the list is the creation of Fresh.
TEST(CharacterList, CreateAndDeleteAnswerByTheServersResult) {
  ScriptedServer server;
  server.script({accept(), send(greeting()), expect(login()), send(login_result(1)),
                 expect(character_list_request()), send(character_list({{"Hero", 5, 0x20}, {"Old", 3, 0x00}})),
                 expect(create_character("Fresh", 1)), send(character_created({"Fresh", 1, 0x20}, 2)),
                 expect(delete_character("Old")), send(character_deleted(0)), expect(delete_character("Old")),
                 send(character_deleted(1)), stand_still(2s)});
  TestClient client{test_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(client.wait_status<ClientStatus::CharacterList>());

  EXPECT_EQ(client.call(client->leave_to_character_list()).error(), client::StateError::NotInWorld);
  EXPECT_EQ(client.call(client->create_character("Hero", 0x20)).error(), client::CreateCharacterError::NameTaken);
  const auto created = client.call(client->create_character("Fresh", 0x20));
  ASSERT_TRUE(created.has_value());
  EXPECT_EQ(created->name, "Fresh");
  // The server's result 0 is a refusal and leaves Old on the list, so the same name can be deleted
  // again; result 1 removes it.
  EXPECT_EQ(client.call(client->delete_character("Old")).error(), client::DeleteCharacterError::Refused);
  EXPECT_TRUE(client.call(client->delete_character("Old")).has_value());
  // The list goes from two to three with Fresh and back to two without Old. The first list also
  // had two, so the names below tell them apart.
  const auto listed = client.wait_status<ClientStatus::CharacterList>(
      [](const auto& list) { return list.characters.size() == 2; });
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->characters[0].name, "Hero");
  EXPECT_EQ(listed->characters[1].name, "Fresh");
}

}  // namespace
}  // namespace ovrid_client::test

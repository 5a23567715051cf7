// Chat lines, the friend list and friend requests against the scripted server.

#include <gtest/gtest.h>

#include "messenger_session.hpp"
#include "ovrid_client/proto/msg/gbk_field.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using client::ClientEvent;
using client::FriendError;

using FriendsTest = MessengerTest;

// The tests pair a scripted server with client calls and then compare the request bytes, the
// friend list in the snapshot and the events told. Pushed messages are followed by a sync point,
// which the test settles on before it reads any state. This helper turns a name into the field
// used in chat frames, so that expected bodies can be put together byte by byte.
Bytes name_field(std::string_view name) {
  const auto field = proto::msg::gbk_name_field(name);
  return Bytes(field.begin(), field.end());
}

// Both bodies are a kind byte, a name field and the text with a closing zero. The name is the
// speaker's own for kind 0x00 and the receiver's for kind 0x02.
TEST_F(FriendsTest, SayCarriesOurNameAndWhisperTheTargets) {
  Bytes say{0x00};
  const Bytes own = name_field("Hero");
  say.insert(say.end(), own.begin(), own.end());
  say.insert(say.end(), {'h', 'i', 0x00});
  Bytes whisper{0x02};
  const Bytes target = name_field("Mage");
  whisper.insert(whisper.end(), target.begin(), target.end());
  whisper.insert(whisper.end(), {'y', 'o', 0x00});
  start({expect(exact_request("say", proto::FrameKind::C1, say)),
         expect(exact_request("whisper", proto::FrameKind::C1, whisper))});
  EXPECT_TRUE(call(handle().chat("hi")));
  EXPECT_TRUE(call(handle().whisper("Mage", "yo")));
  EXPECT_TRUE(end());
}

TEST_F(FriendsTest, TheFriendListFillsTheSnapshotAndStatusChangesAreTold) {
  // The list's first two values are the letter count 3 and a byte kept as it came, 7. Status 0xFF
  // marks Mage as offline, so the later 4 brings her online, while Knight's repeated 2 must raise
  // no event.
  start({expect(friend_list_request()), send(friend_list(3, 7, {{"Mage", 0xFF}, {"Knight", 2}})),
         send(friend_status("Knight", 2)),   // no change
         send(friend_status("mage", 4)),     // online now; names match case-blind
         send(friend_deleted(true, "Knight")), reached("sent"), sync_point("sent")});
  ASSERT_TRUE(call(handle().friend_list()));
  settle("sent");
  const auto snapshot = handle().build_snapshot();
  ASSERT_TRUE(snapshot->friends);
  ASSERT_EQ(snapshot->friends->size(), 1u);
  EXPECT_EQ(snapshot->friends->front(), (world::Friend{"Mage", true, 4}));
  EXPECT_EQ(snapshot->letter_count, 3);
  EXPECT_EQ(snapshot->friend_list_byte, 7);
  // The event carries the name as the server spelled it, "mage", while the list entry keeps its
  // own spelling, "Mage".
  EXPECT_EQ(client->events_of<ClientEvent::FriendStatus>(),
            (std::vector<ClientEvent::FriendStatus>{{"mage", 4}}));
  EXPECT_EQ(client->events_of<ClientEvent::FriendDeleteResult>(),
            (std::vector<ClientEvent::FriendDeleteResult>{{"Knight", 1}}));
  EXPECT_TRUE(end());
}

TEST_F(FriendsTest, AFriendRequestIsAnsweredOnce) {
  // Only one answer is scripted. The hold leaves the script running while the second call is
  // refused.
  start({send(friend_asked("Mage")), reached("asked"), sync_point("asked"), expect(friend_answer(true, "Mage")), hold(30ms)});
  settle("asked");
  EXPECT_EQ(handle().build_snapshot()->friend_asker, "Mage");
  EXPECT_EQ(client->events_of<ClientEvent::FriendAsked>(), (std::vector<ClientEvent::FriendAsked>{{"Mage"}}));
  EXPECT_TRUE(call(handle().friend_answer(true)));
  // Answering clears the asker, and that is why a second answer finds no request to act on.
  EXPECT_FALSE(handle().build_snapshot()->friend_asker);
  const auto again = call(handle().friend_answer(false));
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error(), FriendError{FriendError::NoFriendRequest});
  EXPECT_TRUE(end());
}

TEST_F(FriendsTest, AnAcceptedFriendJoinsTheListAndEveryAnswerIsTold) {
  // Wire code 1 is the success.
  start({send(friend_add_result(1, "Mage", 3)), send(friend_add_result(5, "Rogue", 0xFF)), reached("sent"), sync_point("sent")});
  settle("sent");
  const auto snapshot = handle().build_snapshot();
  // No list was asked for in this test, so the accepted friend alone is enough to create one.
  // Rogue, answered with code 5, is told but not added.
  ASSERT_TRUE(snapshot->friends);
  EXPECT_EQ(*snapshot->friends, (std::vector<world::Friend>{{"Mage", true, 3}}));
  const auto told = client->events_of<ClientEvent::FriendAddResult>();
  ASSERT_EQ(told.size(), 2u);
  // The second field turns the wire's success code 1 into 0, while the third keeps the raw code.
  // Failure code 5 is the same in both.
  EXPECT_EQ(told[0], (ClientEvent::FriendAddResult{"Mage", 0, 1}));
  EXPECT_EQ(told[1], (ClientEvent::FriendAddResult{"Rogue", 5, 5}));
  EXPECT_TRUE(end());
}

}  // namespace
}  // namespace ovrid_client::test

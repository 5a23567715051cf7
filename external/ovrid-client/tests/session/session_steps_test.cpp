// Session steps driven directly, without a server: the loop's order of sources, dispatch by
// state, and the quit outside the world.

#include <gtest/gtest.h>

#include "ovrid_client/proto/reader.hpp"
#include "server_messages.hpp"
#include "session_rig.hpp"

namespace ovrid_client::test {
namespace {

using client::SessionEnd;
using client::SessionState;

// Drops the builder's display name and keeps the kind and body, which is what the session handles.
proto::Frame frame_of(const script::ServerFrame& message) { return proto::Frame{message.kind, message.body}; }

// Both queues are filled before the loop starts, so the result shows which source it looks at
// first and not which item arrived first.
TEST(SessionLoop, ACommandWaitingGoesBeforeAWaitingFrame) {
  SessionRig rig;
  auto [frame_sender, frames] = proto::make_frame_channel();
  auto [command_sender, commands] = sync::make_bounded_queue<client::ClientCommand>(client::COMMAND_CAPACITY);
  // The frame alone would end the session with Reconnect; the quit ends it first.
  proto::FrameItem kicked{frame_of(script::kicked_notice())};
  ASSERT_TRUE(frame_sender.try_send(std::move(kicked)));
  client::ClientCommand quit{client::ClientCommand::Quit{}};
  ASSERT_TRUE(command_sender.try_send(std::move(quit)));
  EXPECT_TRUE(rig.run(rig.session().run(frames, commands)).is_quit());

  // The quit has been taken from the command queue, so the second run finds only the frame and
  // ends with the notice's reason, code and wait.
  rig.fresh_session();
  auto [frame_sender2, frames2] = proto::make_frame_channel();
  proto::FrameItem kicked_again{frame_of(script::kicked_notice())};
  ASSERT_TRUE(frame_sender2.try_send(std::move(kicked_again)));
  const SessionEnd end = rig.run(rig.session().run(frames2, commands));
  // The configured notice wait: 300 s.
  EXPECT_EQ(end, SessionEnd::reconnect("kicked by a GM", client::DisconnectReason::Kicked, std::chrono::seconds(300)));
}

TEST(SessionLoop, ReaderErrorAndClosedFrameQueueReconnect) {
  SessionRig rig;
  // The command sender stays open and unused, so the closed frame queue alone can end the run.
  auto [command_sender, commands] = sync::make_bounded_queue<client::ClientCommand>(client::COMMAND_CAPACITY);
  {
    auto [frame_sender, frames] = proto::make_frame_channel();
    frame_sender.close();
    EXPECT_EQ(rig.run(rig.session().run(frames, commands)), SessionEnd::reconnect("connection closed"));
  }
}

// An empty result from handle_frame means that the session goes on. Both a chat line and a world
// entry nobody asked for must leave state and snapshot alone.
TEST(Dispatch, WorldMessagesOutsideTheWorldChangeNothing) {
  SessionRig rig;
  rig.enter_state(3);  // ChoosingCharacter
  const client::Snapshot before = rig.snapshot();
  // The name takes ten bytes, Hero and six zeros, and is followed by the text with its terminator.
  const auto chat = script::message(proto::FrameKind::C1, {0x00, 'H', 'e', 'r', 'o', 0, 0, 0, 0, 0, 0, 'h', 'i', 0},
                                    "chat");
  EXPECT_FALSE(rig.run(rig.session().handle_frame(frame_of(chat))));
  const auto entry = script::world_entry({.map = 1, .x = 2, .y = 3});
  EXPECT_FALSE(rig.run(rig.session().handle_frame(frame_of(entry))));
  EXPECT_EQ(rig.snapshot(), before);  // the same published value: nothing was published
  EXPECT_TRUE(rig.session().state().is<SessionState::ChoosingCharacter>());
}

TEST(Dispatch, ASecondGreetingIsIgnored) {
  SessionRig rig;
  rig.enter_state(1);  // AwaitAuth
  // An answer would be written to the rig's unconnected socket and end the session, so the empty
  // result also shows that nothing was sent.
  EXPECT_FALSE(rig.run(rig.session().handle_frame(frame_of(script::greeting()))));
  EXPECT_TRUE(rig.session().state().is<SessionState::AwaitAuth>());
}

TEST(Dispatch, AFailedWriteEndsTheSessionAndLeavesTheState) {
  SessionRig rig;  // the rig's socket is not connected
  // Handling the greeting includes a write, which fails here. The state may move on only after
  // that write succeeds, so it is still AwaitGreeting afterwards.
  const auto end = rig.run(rig.session().handle_frame(frame_of(script::greeting())));
  ASSERT_TRUE(end);
  EXPECT_TRUE(end->is_reconnect());
  EXPECT_TRUE(end->reason().starts_with("write: "));
  EXPECT_TRUE(rig.session().state().is<SessionState::AwaitGreeting>());
}

TEST(Quit, OutsideTheWorldEndsAtOnceWithoutALogout) {
  SessionRig rig;
  auto [frame_sender, frames] = proto::make_frame_channel();
  rig.enter_state(3);
  // The socket is not connected: an attempted logout would fail to write, while the plain quit
  // shows that none was tried.
  EXPECT_TRUE(rig.run(rig.session().leave_world(frames)).is_quit());
}

TEST(StatusLine, ShowsTheCharacterInTheWorldOnly) {
  SessionRig rig;
  EXPECT_EQ(rig.session().status_line(), "");
  rig.enter_state(7);
  // The leading space belongs to the text, which is appended to the word "status" in the log.
  EXPECT_EQ(rig.session().status_line(),
            " char=Hero lv=0 hp=0/0 exp=0 zen=0 map=0 pos=(0,0) walking=false players=0 monsters=0");
}

}  // namespace
}  // namespace ovrid_client::test

namespace ovrid_client::test {
namespace {

// The raw bytes repeat the decoded fields: the index in byte 0, the durability in byte 2 and the
// group in the high half of byte 5, 13 * 16 = 0xD0. A change of durability therefore changes the
// raw bytes as well.
proto::msg::ItemRecord pet_item(std::uint8_t slot, std::uint8_t durability) {
  proto::msg::ItemRecord item{.slot = slot, .group = 13, .index = 5, .level = 0, .durability = durability, .raw = {}};
  item.raw[0] = 5;
  item.raw[2] = durability;
  item.raw[5] = 0xD0;
  return item;
}

TEST(PetStep, AsksAboutNewPetsAndKeepsEntriesWhoseDurabilityAloneChanged) {
  SessionRig rig;
  rig.enter_state(7);
  // Refers into the session's state, so it stays valid only while the session remains in this
  // world. The pointer is not checked because enter_state(7) has just put it there.
  auto& world = *rig.session().state().get_if<client::SessionState::InWorld>()->world;
  world.inventory[20] = pet_item(20, 200);
  // A new pet: an entry without information, and a request (which fails here: no connection).
  const auto asked = rig.run(rig.session().run_pet_step());
  ASSERT_TRUE(asked);
  EXPECT_TRUE(asked->reason().starts_with("write: "));
  // The entry is made even though the request failed to go out. The second part of its key is the
  // inventory slot.
  ASSERT_EQ(world.pets.count({0, 20}), 1u);
  // A mark set by hand: if the next step built the entry anew, the 3 would be lost.
  world.pets[{0, 20}].info = 3;

  // Only the durability falls, from 200 to 150. A new request would fail to write and return an
  // end, so the empty result means none was made.
  world.inventory[20] = pet_item(20, 150);
  EXPECT_FALSE(rig.run(rig.session().run_pet_step()));  // nothing to send
  EXPECT_EQ(world.pets.at({0, 20}).info, 3);

  // Taking the item away must remove the pet both from the world and from the published snapshot.
  world.inventory.erase(20);
  EXPECT_FALSE(rig.run(rig.session().run_pet_step()));
  EXPECT_TRUE(world.pets.empty());
  EXPECT_TRUE(rig.snapshot()->pet_info.empty());
}

}  // namespace
}  // namespace ovrid_client::test

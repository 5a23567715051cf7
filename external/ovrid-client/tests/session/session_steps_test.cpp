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

proto::Frame frame_of(const script::ServerFrame& message) { return proto::Frame{message.kind, message.body}; }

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
  auto [command_sender, commands] = sync::make_bounded_queue<client::ClientCommand>(client::COMMAND_CAPACITY);
  {
    auto [frame_sender, frames] = proto::make_frame_channel();
    frame_sender.close();
    EXPECT_EQ(rig.run(rig.session().run(frames, commands)), SessionEnd::reconnect("connection closed"));
  }
}

TEST(Dispatch, WorldMessagesOutsideTheWorldChangeNothing) {
  SessionRig rig;
  rig.enter_state(3);  // ChoosingCharacter
  const client::Snapshot before = rig.snapshot();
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
  EXPECT_FALSE(rig.run(rig.session().handle_frame(frame_of(script::greeting()))));
  EXPECT_TRUE(rig.session().state().is<SessionState::AwaitAuth>());
}

TEST(Dispatch, AFailedWriteEndsTheSessionAndLeavesTheState) {
  SessionRig rig;  // the rig's socket is not connected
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
  EXPECT_TRUE(rig.run(rig.session().leave_world(frames)).is_quit());
}

TEST(StatusLine, ShowsTheCharacterInTheWorldOnly) {
  SessionRig rig;
  EXPECT_EQ(rig.session().status_line(), "");
  rig.enter_state(7);
  EXPECT_EQ(rig.session().status_line(),
            " char=Hero lv=0 hp=0/0 exp=0 zen=0 map=0 pos=(0,0) walking=false players=0 monsters=0");
}

}  // namespace
}  // namespace ovrid_client::test

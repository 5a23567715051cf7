// The update service over the game connection: the query's single waiter, chunk answers matched
// by build and offset, and the states in which both are served.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "messenger_session.hpp"
#include "ovrid_client/sync/oneshot.hpp"
#include "session_rig.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using client::ClientStatus;
using client::UpdateServiceError;
using Chunk = std::vector<std::uint8_t>;
using Kind = client::UpdateAnswer::Kind;

using UpdateTest = MessengerTest;

// Asks for updates and fetches chunks against a scripted server, checking which waiting caller
// each answer settles. A query has one waiter, which a newer query replaces, while chunk waiters
// stand side by side and are told apart by build and offset. Where two calls overlap, the first is
// started in the background and the test waits until the server has its request, which fixes their
// order. The last test drives the session directly, to control when a caller stops waiting.
client::UpdateQuery our_query() { return {{1, 2, 3}, "windows-x86_64"}; }

using KindAnswer = std::expected<Kind, UpdateServiceError>;

// The answer's kind: a future cannot hold the whole answer, which this compiler does not see as
// default-constructible.
asio::awaitable<KindAnswer> ask_kind(client::Client& client) {
  auto answer = co_await client.ask_update(our_query());
  if (!answer) co_return std::unexpected(answer.error());
  co_return answer->kind;
}

// The server answers once, after both queries are in. The newer caller gets NothingNew and the
// older one is settled with NotConnected instead of being left to wait.
TEST_F(UpdateTest, ANewQueryClosesTheOlderWaiterAndGetsTheAnswer) {
  start({expect(update_query()), reached("first"), expect(update_query()), send(update_nothing_new())});
  auto first = later(ask_kind(handle()));
  ASSERT_TRUE(server.wait_reached("first"));
  EXPECT_EQ(call(ask_kind(handle())), KindAnswer{Kind::NothingNew});
  // The handle reports a closed channel as its first variant.
  const auto closed = first.get();
  ASSERT_FALSE(closed);
  EXPECT_EQ(closed.error(), UpdateServiceError{UpdateServiceError::NotConnected});
  EXPECT_TRUE(end());
}

TEST_F(UpdateTest, ChunksFindTheirWaitersByBuildAndOffsetInAnyOrder) {
  // Both requests are in before any chunk is sent, and the chunks come back in reverse order.
  // Matching by arrival would hand 0xAB 0xCD to the caller waiting at offset 0.
  start({expect(update_chunk_request(7, 0)), reached("first"), expect(update_chunk_request(7, 4096)),
         send(update_chunk(0, 8, 0, {0x11})),  // nobody waits for build 8
         send(update_chunk(0, 7, 4096, {0xAB, 0xCD})), send(update_chunk(0, 7, 0, {0x01}))});
  auto at_start = later(handle().fetch_update(7, 0));
  ASSERT_TRUE(server.wait_reached("first"));
  const auto further = call(handle().fetch_update(7, 4096));
  EXPECT_EQ(further, (Chunk{0xAB, 0xCD}));
  EXPECT_EQ(at_start.get(), (Chunk{0x01}));
  EXPECT_TRUE(end());
}

TEST_F(UpdateTest, ChunkStatusesAnswerDataOrTheirError) {
  struct Case {
    std::uint8_t status;
    Chunk data;
    std::expected<Chunk, UpdateServiceError> expected;
  };
  // Status 0 needs at least one byte of data. Status 2 carries its delay as two bytes, high byte
  // first: 0x01 0xF4 is 500 ms, and a single byte is a BadRequest, as is the status 3 that the
  // client does not know.
  const Case cases[] = {
      {0, {1, 2, 3}, Chunk{1, 2, 3}},
      {0, {}, std::unexpected(UpdateServiceError{UpdateServiceError::BadRequest})},
      {1, {}, std::unexpected(UpdateServiceError{UpdateServiceError::BuildGone})},
      {2, {0x01, 0xF4}, std::unexpected(UpdateServiceError::busy(500ms))},
      {2, {0x01}, std::unexpected(UpdateServiceError{UpdateServiceError::BadRequest})},
      {3, {9, 9}, std::unexpected(UpdateServiceError{UpdateServiceError::BadRequest})},
  };
  std::vector<Step> steps;
  // Each case gets an offset of its own, from 0 to 5000, so an answer can settle no call but its
  // own.
  std::uint32_t offset = 0;
  for (const Case& c : cases) {
    steps.push_back(expect(update_chunk_request(5, offset)));
    steps.push_back(send(update_chunk(c.status, 5, offset, c.data)));
    offset += 1000;
  }
  start(steps);
  // Starts over so that the calls use the same offsets as the script built above.
  offset = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(call(handle().fetch_update(5, offset)), c.expected) << "status " << int{c.status} << " at " << offset;
    offset += 1000;
  }
  EXPECT_TRUE(end());
}

TEST(UpdateStates, AChunkIsFetchedAtTheCharacterList) {
  ScriptedServer server;
  // The script stops at the character list without entering the world, so the chunk is served in
  // that state.
  server.script({accept(), send(greeting()), expect(login()), send(login_result(1)),
                 expect(character_list_request()), send(character_list({{"Hero", 50, 0x40}})),
                 expect(update_chunk_request(3, 0)), send(update_chunk(0, 3, 0, {0x42})), hold(30ms)});
  TestClient client{test_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(client.wait_status<ClientStatus::CharacterList>());
  EXPECT_EQ(client.call(client->fetch_update(3, 0)), (Chunk{0x42}));
  EXPECT_TRUE(server.finished());
}

TEST(UpdateStates, BeforeTheLoginIsAnsweredNothingIsAsked) {
  ScriptedServer server;
  server.script({accept(), hold(100ms)});
  // The greeting never comes, and on a clock that stands still its limit never passes.
  TestClient client{test_config(server.port()), test_timings(), std::make_shared<ManualClock>()};
  ASSERT_TRUE(client.wait_status<ClientStatus::Connected>());
  // Refused although the status is Connected: both calls need a login that was answered. The
  // script expects no frame from either.
  const auto chunk = client.call(client->fetch_update(3, 0));
  ASSERT_FALSE(chunk);
  EXPECT_EQ(chunk.error(), UpdateServiceError{UpdateServiceError::NotConnected});
  const auto answer = client.call(ask_kind(*client));
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), UpdateServiceError{UpdateServiceError::NotConnected});
  EXPECT_TRUE(server.finished());
}

// Driven without a server: every write fails, but the waiter is kept before the write.
TEST(UpdateWaiters, AFetchDropsTheWaitersWhoseCallersStoppedWaiting) {
  using Reply = client::ReplyTo<Chunk, UpdateServiceError>;
  SessionRig rig;
  rig.enter_state(3);  // at the character list
  // Both fetches ask for build 1 at offset 0, so a waiter left over from the first would match the
  // chunk as well.
  auto fetch = [&rig](sync::OneshotSender<Reply> reply) {
    client::ClientCommand::FetchUpdate command;
    command.reply = std::move(reply);
    command.build_id = 1;
    command.offset = 0;
    (void)rig.run(rig.session().handle_command(client::ClientCommand{std::move(command)}));
  };
  {
    // The receiver lives until the end of this block, so the waiter is stored while its caller
    // still listens and is abandoned before the second fetch.
    auto [gone_sender, gone_receiver] = sync::make_oneshot<Reply>();
    fetch(std::move(gone_sender));
  }
  auto [sender, receiver] = sync::make_oneshot<Reply>();
  fetch(std::move(sender));
  const proto::msg::ServerMessage chunk{proto::msg::ServerMessage::UpdateChunk{0, 1, 0, {0x07}}};
  (void)rig.run(rig.session().handle_message(chunk));
  // Does not wait: the message has been handled by now, so the chunk is either here or went to
  // another waiter.
  const auto got = receiver.try_receive();
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, Reply{Chunk{0x07}});
}

}  // namespace
}  // namespace ovrid_client::test

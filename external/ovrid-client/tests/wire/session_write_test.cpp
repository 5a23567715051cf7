/*
 * Drives a session's sending steps over a loopback socket pair and reads the frames back as the
 * server would. A step runs to completion on the fixture's io_context, and its outcome is either
 * success or a SessionEnd that tells the caller to stop or to reconnect. Frames that cannot be
 * built lead to stop, while failed writes lead to reconnect. The plain test at the end pins the
 * defaults and codes of SessionEnd itself.
 */
#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>

#include "loopback.hpp"
#include "ovrid_client/client/session.hpp"
#include "server_crypto.hpp"

namespace ovrid_client::client {
namespace {

using Bytes = std::vector<std::uint8_t>;

class SessionWrite : public testing::Test {
 protected:
  // Runs one sending step to its end. The step starts only when awaited, so the bytes it is given
  // must outlive this call.
  std::expected<void, SessionEnd> run(std::function<asio::awaitable<std::expected<void, SessionEnd>>()> step) {
    // Empty until the coroutine finishes; io.run() returns only when no work is left, so the value
    // is there to be read below.
    std::optional<std::expected<void, SessionEnd>> result;
    asio::co_spawn(io, [&]() -> asio::awaitable<void> { result = co_await step(); }, asio::detached);
    // An io_context that ran out of work stays stopped, and a second run() would return at once
    // without this.
    io.restart();
    io.run();
    return *result;
  }

  asio::io_context io;
  test::LoopbackPair pair = test::make_loopback_pair(io);
  std::shared_ptr<const ovriddec::CipherContext> context = ovriddec::make_cipher_context();
  test::ServerCrypto server{*context};
  // Set 30 seconds back so that a time marked by a write is clearly later than the starting value.
  Session::Clock::time_point connected = Session::Clock::now() - std::chrono::seconds(30);
  // Declared last because it takes over pair.client and uses context and connected, which must be
  // initialised before it.
  Session session{std::make_shared<asio::ip::tcp::socket>(std::move(pair.client)), context, connected};
};

TEST_F(SessionWrite, WritesWholeFramesAndMarksTheTime) {
  EXPECT_EQ(session.last_write(), connected);
  const Bytes c1{0x0E, 0x00};
  const Bytes c3{0x00, 0xF1, 0x01, 0x02};
  const Bytes c4{0x02, 0x41, 0x42};
  EXPECT_TRUE(run([&] { return session.encode_c1(c1); }));
  EXPECT_TRUE(run([&] { return session.encode_c3(c3); }));
  EXPECT_TRUE(run([&] { return session.encode_c4(c4); }));
  EXPECT_GT(session.last_write(), connected);

  EXPECT_EQ(server.read_client_frame(pair.server), (test::ClientFrame{proto::FrameKind::C1, c1}));
  // The four bytes come back zero-padded to eight. C4 below also gains a leading 00 before its
  // three bytes, while C1 above returns unpadded.
  EXPECT_EQ(server.read_client_frame(pair.server), (test::ClientFrame{proto::FrameKind::C3, {0x00, 0xF1, 0x01, 0x02, 0, 0, 0, 0}}));
  EXPECT_EQ(server.read_client_frame(pair.server), (test::ClientFrame{proto::FrameKind::C4, {0x00, 0x02, 0x41, 0x42, 0, 0, 0, 0}}));
}

TEST_F(SessionWrite, FramesThatCannotBeBuiltStopTheClient) {
  const Bytes empty;
  // 266 agrees with 185 bytes padded to 192, which is 24 blocks of 8 growing to 11 each, plus 2
  // bytes in front.
  const Bytes too_long(185);
  // Empty bodies are refused through the same error: C1 counts its two header bytes, C4 reports 0.
  EXPECT_EQ(run([&] { return session.encode_c1(empty); }).error(),
            SessionEnd::stop("encoding C1: C1 frame too long: 2 bytes", DisconnectReason::ConnectionLost));
  EXPECT_EQ(run([&] { return session.encode_c3(too_long); }).error(),
            SessionEnd::stop("encoding C3: C3 frame too long: 266 bytes", DisconnectReason::ConnectionLost));
  EXPECT_EQ(run([&] { return session.encode_c4(empty); }).error(),
            SessionEnd::stop("encoding C4: C4 frame too long: 0 bytes", DisconnectReason::ConnectionLost));
  EXPECT_EQ(session.last_write(), connected);  // nothing was sent
}

TEST_F(SessionWrite, WriteFailureReconnects) {
  pair.server.close();
  // The peer's reset shows on a later write; write until it does.
  const Bytes body(200, 0x01);
  // Starts out as success, so the loop is entered; the bound of 100 makes a write that keeps
  // succeeding fail the assertion instead of hanging.
  std::expected<void, SessionEnd> result;
  for (int i = 0; i < 100 && result; ++i) result = run([&] { return session.encode_c1(body); });
  ASSERT_FALSE(result);
  const auto& end = result.error();
  EXPECT_TRUE(end.is_reconnect());
  EXPECT_TRUE(end.reason().starts_with("write: ")) << end.reason();
  EXPECT_EQ(end.code(), DisconnectReason::ConnectionLost);
  EXPECT_EQ(std::get<SessionEnd::Reconnect>(end.value()).min_wait, std::chrono::milliseconds{0});
}

TEST(SessionEndValue, Constructors) {
  const auto lost = SessionEnd::reconnect("read: End of file");
  EXPECT_EQ(lost.value(), (SessionEnd::Value{SessionEnd::Reconnect{"read: End of file", DisconnectReason::ConnectionLost,
                                                                   std::chrono::milliseconds{0}}}));
  const auto wait = SessionEnd::reconnect("already online", DisconnectReason::AlreadyOnline, std::chrono::seconds(10));
  EXPECT_EQ(std::get<SessionEnd::Reconnect>(wait.value()).min_wait, std::chrono::seconds(10));
  EXPECT_EQ(wait.code(), DisconnectReason::AlreadyOnline);
  EXPECT_TRUE(SessionEnd::stop("wrong password", DisconnectReason::WrongPassword).is_stop());
  EXPECT_TRUE(SessionEnd::quit().is_quit());
  EXPECT_EQ(SessionEnd::quit().code(), std::nullopt);
  EXPECT_EQ(SessionEnd::quit().reason(), "");
  // A code nobody produces still travels unchanged.
  const auto odd = SessionEnd::reconnect("odd", static_cast<DisconnectReason>(200));
  EXPECT_EQ(static_cast<int>(*odd.code()), 200);
  // These numbers are pinned, so reordering the enumerators shows here.
  EXPECT_EQ(static_cast<int>(DisconnectReason::ConnectFailed), 0);
  EXPECT_EQ(static_cast<int>(DisconnectReason::ConnectionLost), 11);
}

}  // namespace
}  // namespace ovrid_client::client

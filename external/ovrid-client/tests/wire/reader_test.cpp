#include <gtest/gtest.h>

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/write.hpp>

#include "loopback.hpp"
#include "ovrid_client/proto/reader.hpp"
#include "server_crypto.hpp"

namespace ovrid_client::proto {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A reader over real loopback TCP; the test plays the server on the other socket.
class Reader : public testing::Test {
 protected:
  void SetUp() override {
    auto [sender, receiver] = make_frame_channel();
    frames.emplace(std::move(receiver));
    asio::co_spawn(io, reader_task(client, context, std::move(sender)), asio::detached);
  }

  void send(const Bytes& bytes) { asio::write(pair.server, asio::buffer(bytes)); }

  // Everything the queue gives until it ends.
  std::vector<FrameItem> drain() {
    std::vector<FrameItem> items;
    asio::co_spawn(
        io,
        [&]() -> asio::awaitable<void> {
          while (auto item = co_await frames->receive()) items.push_back(std::move(*item));
        },
        asio::detached);
    io.run();
    return items;
  }

  asio::io_context io;
  test::LoopbackPair pair = test::make_loopback_pair(io);
  std::shared_ptr<asio::ip::tcp::socket> client = std::make_shared<asio::ip::tcp::socket>(std::move(pair.client));
  std::shared_ptr<const ovriddec::CipherContext> context = ovriddec::make_cipher_context();
  test::ServerCrypto server{*context};
  std::optional<FrameReceiver> frames;
};

TEST_F(Reader, BadLeadByteGivesOneErrorThenTheEnd) {
  send({0xC1, 0x03, 0x42, 0x05, 0xC1, 0x03, 0x43});
  const auto items = drain();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0], (Frame{FrameKind::C1, {0x42}}));
  EXPECT_EQ(items[1], std::unexpected(FrameError::unknown_lead(0x05)));
}

TEST_F(Reader, CloseBetweenFramesIsAnIoError) {
  send(server.c3_frame(Bytes{0x00, 0xF1, 0x00}));
  pair.server.close();
  const auto items = drain();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0], (Frame{FrameKind::C3, {0x00, 0xF1, 0, 0, 0, 0, 0, 0}}));
  ASSERT_FALSE(items[1]);
  EXPECT_EQ(items[1].error().kind(), FrameError::Io);
  EXPECT_EQ(items[1].error().to_string(), "io: End of file");
}

TEST_F(Reader, WaitsWhileTheQueueIsFullAndLosesNothing) {
  constexpr int count = 300;
  Bytes stream;
  for (int i = 0; i < count; ++i) {
    const auto frame = i % 2 ? server.c2_frame(Bytes{0xF3, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)})
                             : server.c3_frame(Bytes{0x00, 0xF3, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8)});
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  send(stream);
  pair.server.shutdown(asio::ip::tcp::socket::shutdown_send);

  // The consumer is busy: let the reader run alone. It fills the queue and then waits (the time
  // is only room to work in; nothing is timed).
  io.run_for(std::chrono::milliseconds(500));
  int queued = 0;
  std::vector<FrameItem> items;
  while (auto item = frames->try_receive()) {
    items.push_back(std::move(*item));
    ++queued;
  }
  EXPECT_EQ(queued, static_cast<int>(frame_channel_capacity));
  io.restart();
  for (auto& item : drain()) items.push_back(std::move(item));

  ASSERT_EQ(items.size(), static_cast<std::size_t>(count + 1));
  for (int i = 0; i < count; ++i) {
    ASSERT_TRUE(items[i]) << i;
    const std::size_t at = i % 2 ? 1 : 2;  // C2 body starts with the head code, C3 with 00
    EXPECT_EQ(items[i]->kind, i % 2 ? FrameKind::C2 : FrameKind::C3);
    EXPECT_EQ(items[i]->body[at] | items[i]->body[at + 1] << 8, i) << "frame " << i << " out of order";
  }
  EXPECT_EQ(items.back().error().kind(), FrameError::Io);
}

TEST_F(Reader, StopsWhenTheSessionIsGone) {
  frames.reset();
  send({0xC1, 0x03, 0x42});
  io.run_for(std::chrono::milliseconds(200));
  // The reader dropped its item and ended: the io_context has nothing left to do.
  EXPECT_TRUE(io.stopped());
}

}  // namespace
}  // namespace ovrid_client::proto

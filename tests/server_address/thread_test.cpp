/*
 * Tests the background thread that fetches the server address and the channel that carries its
 * messages. A message is an optional text, where none means that an attempt found no address. The
 * start-up kind goes on trying until it has one, while a refetch sends a single message and ends.
 * The tests script the download, drain the receiver until the thread is done, and compare messages
 * and request counts.
 */
#include "server_address/thread.hpp"

#include <gtest/gtest.h>

#include "kit/wait_until.hpp"
#include "server_address/address_fixture.hpp"

namespace ovrid_gui::server_address {
namespace {

using namespace std::chrono_literals;
using testing::stored_line;

class AddressThreads : public testing::AddressTest {
 protected:
  void SetUp() override {
    AddressTest::SetUp();
    // Keeps the pause between attempts short enough for a test that runs through several of them.
    setup.retry_wait = 1ms;
  }

  // Every message until the thread ends.
  static std::vector<AddressMessage> drain(ServerAddressReceiver& receiver) {
    std::vector<AddressMessage> messages;
    (void)test::wait_until([&] {
      // Read before the queue is emptied. Asked afterwards, a message sent between the last
      // receive and the thread's end would be left behind.
      const bool finished = receiver.finished();
      while (auto message = receiver.try_receive()) messages.push_back(std::move(*message));
      return finished;
    });
    return messages;
  }
};

TEST_F(AddressThreads, StartUpThreadRetriesUntilAnAddress) {
  download->push(std::unexpected(HttpsError::TimedOut));
  download->push(std::unexpected(HttpsError::Status));
  download->push(stored_line("10.4.4.4"));
  auto receiver = spawn_server_address_fetch(FetchKind::StartUp, setup);
  // Two failed downloads give two empty messages, and the third attempt brings the address and
  // ends the thread.
  const std::vector<AddressMessage> expected{std::nullopt, std::nullopt, "10.4.4.4:9999"};
  EXPECT_EQ(drain(receiver), expected);
  EXPECT_EQ(download->requests(), 3);
}

TEST_F(AddressThreads, StartUpThreadAnswersFromAFreshCache) {
  // Just written, so the cache is fresh enough to answer without the network.
  write("kestro-metainfo.txt", stored_line("10.5.5.5"));
  auto receiver = spawn_server_address_fetch(FetchKind::StartUp, setup);
  EXPECT_EQ(drain(receiver), std::vector<AddressMessage>{"10.5.5.5:9999"});
  EXPECT_EQ(download->requests(), 0);
}

TEST_F(AddressThreads, RefetchSendsOnceEvenWhenItFindsNothing) {
  auto receiver = spawn_server_address_fetch(FetchKind::Refetch, setup);
  EXPECT_EQ(drain(receiver), std::vector<AddressMessage>{std::nullopt});
  EXPECT_EQ(download->requests(), 1);
}

TEST_F(AddressThreads, DroppingTheReceiverEndsARetryWaitAtOnce) {
  setup.retry_wait = 1h;
  // Held by pointer so that the test can destroy the receiver at a chosen moment.
  auto receiver = std::make_unique<ServerAddressReceiver>(spawn_server_address_fetch(FetchKind::StartUp, setup));
  // has_value() asks whether a message came, not whether it holds an address: the outer optional
  // is set even when the message itself is none.
  ASSERT_TRUE(test::wait_until([&] { return receiver->try_receive().has_value(); }));  // the first none: now it waits
  const auto start = std::chrono::steady_clock::now();
  receiver.reset();
  // A drop that waited for the retry would take an hour; five seconds leave room for a slow
  // machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_EQ(download->requests(), 1);
}

TEST(AddressChannel, SendFailsOnceTheReceiverIsGone) {
  AddressChannel channel;
  EXPECT_TRUE(channel.send("1.2.3.4:9999"));
  channel.close_receiver();
  EXPECT_FALSE(channel.send(std::nullopt));
  // The address sent before closing is not handed out any more, so closing also drops what was
  // queued.
  EXPECT_EQ(channel.try_receive(), std::nullopt);
}

}  // namespace
}  // namespace ovrid_gui::server_address

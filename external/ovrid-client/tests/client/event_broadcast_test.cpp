// The handle's event subscriptions, which need no session.

#include <gtest/gtest.h>

#include <asio/awaitable.hpp>
#include <asio/co_spawn.hpp>
#include <asio/io_context.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "client_harness.hpp"
#include "client_test_support.hpp"
#include "ovrid_client/client/client.hpp"

namespace ovrid_client::client {
namespace {

using testing::run_against;

// One subscriber reads after each send and never falls behind, while the other reads nothing until
// all are sent. This shows that a slow reader neither holds up the sender nor costs the other
// reader an event.
TEST(EventBroadcast, EverySubscriberReadsInOrderAndALaggingOneLosesTheOldest) {
  auto side = test::make_session_side();
  EventReceiver keeping_up = side.client->subscribe_events();
  EventReceiver lagging = side.client->subscribe_events();
  constexpr int sent = 300;
  for (int i = 0; i < sent; ++i) {
    side.events.send(ClientEvent::Notice{std::to_string(i)});
    auto event = keeping_up.try_receive();
    ASSERT_TRUE(event.has_value()) << i;
    EXPECT_EQ(*event, ClientEvent{ClientEvent::Notice{std::to_string(i)}});
  }
  // The loss is reported once, as a count, before reading goes on. With room for 100 events, say,
  // 200 would be lost and the next text would be "200". The number sent must stay above
  // EVENT_CAPACITY for this to hold.
  EXPECT_EQ(lagging.try_receive().error(), sync::BroadcastError::lagged(sent - EVENT_CAPACITY));
  for (int i = sent - static_cast<int>(EVENT_CAPACITY); i < sent; ++i) {
    auto event = lagging.try_receive();
    ASSERT_TRUE(event.has_value()) << i;
    EXPECT_EQ(event->get_if<ClientEvent::Notice>()->text, std::to_string(i));
  }
  EXPECT_EQ(lagging.try_receive().error(), sync::BroadcastError::empty());

  EventReceiver late = side.client->subscribe_events();
  EXPECT_EQ(late.try_receive().error(), sync::BroadcastError::empty()) << "a late subscriber misses earlier events";
}

// The numbers are pinned at nine points between 0 and 49. A new kind that pushed later ones up,
// for example between 28 and 33, would fail from 33 onwards.
TEST(EventBroadcast, EventsKeepTheirFixedNumbers) {
  EXPECT_EQ(ClientEvent{ClientEvent::EnteredWorld{}}.number(), 0U);
  EXPECT_EQ(ClientEvent{ClientEvent::Disconnected{}}.number(), 2U);
  EXPECT_EQ(ClientEvent{ClientEvent::PlayerAttack{}}.number(), 14U);
  EXPECT_EQ(ClientEvent{ClientEvent::SummonAppeared{}}.number(), 24U);
  EXPECT_EQ(ClientEvent{ClientEvent::ItemObtained{}}.number(), 28U);
  EXPECT_EQ(ClientEvent{ClientEvent::OwnEventScore{}}.number(), 33U);
  EXPECT_EQ(ClientEvent{ClientEvent::TradeClosed{}}.number(), 40U);
  EXPECT_EQ(ClientEvent{ClientEvent::FriendStatus{}}.number(), 47U);
  EXPECT_EQ(ClientEvent{ClientEvent::Stopped{}}.number(), 49U);
}

}  // namespace
}  // namespace ovrid_client::client

#pragma once
// The messenger suites' start: a client that stands in the world while the scripted server plays
// the steps of the test, and calls that run beside the test thread. The client's clock stands
// still, so no deadline passes while the machine is slow; a test that waits for a time-out moves it.

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "manual_clock.hpp"
#include "messenger_messages.hpp"
#include "messenger_requests.hpp"
#include "session_support.hpp"
#include "world_session.hpp"

namespace ovrid_client::test {

class MessengerTest : public testing::Test {
 protected:
  // Enters the world with `start`, then plays `after`, then waits until end().
  void start(std::vector<script::Step> after, const WorldStart& start = {});
  // Lets the script finish and tells whether every step passed.
  [[nodiscard]] testing::AssertionResult end();
  // Waits until the script passed `mark` and the client has read what came before: the script
  // follows the mark with sync_point(mark).
  void settle(std::string_view mark);

  client::Client& handle() { return **client; }
  template <class T>
  T call(asio::awaitable<T> request) {
    return client->call(std::move(request));
  }
  // A call answered later, while the test goes on.
  template <class T>
  std::future<T> later(asio::awaitable<T> request) {
    return client->start(std::move(request));
  }
  // A call the server leaves unanswered: the clock moves until it times out.
  template <class T>
  T unanswered(asio::awaitable<T> request) {
    return answer_after_silence(*clock, later(std::move(request)));
  }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  ScriptedServer server;
  std::optional<TestClient> client;
};

}  // namespace ovrid_client::test

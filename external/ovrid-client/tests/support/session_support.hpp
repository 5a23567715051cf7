#pragma once
// A client under test against the scripted server: its own io thread, timings scaled down a
// hundredfold, fixed random seeds, and waits that poll the snapshot and the events with a limit.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <asio/co_spawn.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/use_future.hpp>

#include "ovrid_client/client/client.hpp"
#include "hang_limit.hpp"
#include "ovrid_client/client/test_start.hpp"
#include "scripted_server.hpp"

namespace ovrid_client::test {

inline constexpr long TIME_DIVISOR = 100;
inline constexpr auto WAIT_LIMIT = HANG_LIMIT;

// A notice the script sends where the test must know that the client has read everything before
// it: frames are handled in order, so once its event has come, so have the earlier frames' effects.
[[nodiscard]] inline script::Step sync_point(std::string_view mark) {
  return script::send(script::server_notice(1, "sync " + std::string{mark}));
}

// The connect limit runs on a real timer around a real loopback connect, which a loaded machine can
// hold up for far longer than a hundredth of it: it keeps its full length.
[[nodiscard]] inline client::Timings test_timings() {
  client::Timings timings = client::Timings{}.scaled_down(TIME_DIVISOR);
  timings.connect_limit = client::Timings{}.connect_limit;
  return timings;
}

[[nodiscard]] inline client::ClientConfig test_config(std::uint16_t port) {
  client::ClientConfig config;
  config.server_addr = "127.0.0.1:" + std::to_string(port);
  config.account = "account1";
  config.password = client::Password{"secret99"};
  config.data_path = "no-such-data-folder";
  return config;
}

class TestClient {
 public:
  // Without a clock the client runs on the steady one.
  explicit TestClient(client::ClientConfig config, client::Timings timings = test_timings(),
                      std::shared_ptr<client::ClientClock> clock = nullptr)
      : work_{asio::make_work_guard(io_)} {
    auto started = client::start_client_tuned(std::move(config), io_.get_executor(),
                                              client::EngineTuning{.timings = timings, .seed = 7, .clock = std::move(clock)});
    EXPECT_TRUE(started.has_value());
    if (started) client_ = *started;
    // The client runs only once the thread starts: subscribed before it, the test misses none of
    // its events, however far a script that sends at once has got while this thread was held up.
    if (client_) events_ = client_->subscribe_events();
    thread_ = std::thread{[this] { io_.run(); }};
  }
  ~TestClient() {
    client_.reset();
    work_.reset();
    io_.stop();
    thread_.join();
  }

  client::Client& operator*() { return *client_; }
  client::Client* operator->() { return client_.get(); }

  // Starts a handle call on the io thread; calls started one after another begin in that order.
  template <class T>
  std::future<T> start(asio::awaitable<T> request) {
    return asio::co_spawn(io_, std::move(request), asio::use_future);
  }

  // Runs a handle call on the io thread and waits for its answer.
  template <class T>
  T call(asio::awaitable<T> request) {
    auto future = asio::co_spawn(io_, std::move(request), asio::use_future);
    EXPECT_EQ(future.wait_for(WAIT_LIMIT), std::future_status::ready);
    return future.get();
  }

  // The first snapshot status that satisfies `wanted`, or none after the limit.
  template <class Status>
  std::optional<Status> wait_status(std::function<bool(const Status&)> wanted = [](const Status&) { return true; }) {
    const auto until = std::chrono::steady_clock::now() + WAIT_LIMIT;
    while (std::chrono::steady_clock::now() < until) {
      const auto snapshot = client_->build_snapshot();
      if (const auto* status = snapshot->status.get_if<Status>(); status && wanted(*status)) return *status;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "status not reached";
    return std::nullopt;
  }

  // The first snapshot whose state satisfies `wanted`; after the limit, a failure and the latest one.
  client::Snapshot wait_snapshot(const std::function<bool(const client::ClientState&)>& wanted) {
    const auto until = std::chrono::steady_clock::now() + WAIT_LIMIT;
    client::Snapshot snapshot = client_->build_snapshot();
    while (!wanted(*snapshot)) {
      if (std::chrono::steady_clock::now() >= until) {
        ADD_FAILURE() << "snapshot not reached";
        return snapshot;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      snapshot = client_->build_snapshot();
    }
    return snapshot;
  }

  // Every event so far, in order.
  std::vector<client::ClientEvent> events() {
    for (;;) {
      auto event = events_.try_receive();
      if (!event) break;
      seen_.push_back(std::move(*event));
    }
    return seen_;
  }
  template <class Event>
  std::vector<Event> events_of() {
    std::vector<Event> found;
    for (const auto& event : events()) {
      if (const auto* e = event.get_if<Event>()) found.push_back(*e);
    }
    return found;
  }
  // Waits until a notice with this text has come.
  bool wait_notice(std::string_view text) {
    const auto until = std::chrono::steady_clock::now() + WAIT_LIMIT;
    while (std::chrono::steady_clock::now() < until) {
      for (const auto& notice : events_of<client::ClientEvent::Notice>()) {
        if (notice.text == text) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "notice \"" << text << "\" not reached";
    return false;
  }

  // Waits until at least `count` events of that kind have come.
  template <class Event>
  std::vector<Event> wait_events(std::size_t count) {
    const auto until = std::chrono::steady_clock::now() + WAIT_LIMIT;
    while (std::chrono::steady_clock::now() < until) {
      if (auto found = events_of<Event>(); found.size() >= count) return found;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "events not reached";
    return events_of<Event>();
  }

 private:
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  std::thread thread_;
  std::shared_ptr<client::Client> client_;
  client::EventReceiver events_;
  std::vector<client::ClientEvent> seen_;
};

}  // namespace ovrid_client::test

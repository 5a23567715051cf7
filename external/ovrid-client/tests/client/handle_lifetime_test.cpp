// The handle's halt guards, its quit, and many callers sharing it.
#include <gtest/gtest.h>

#include <asio/awaitable.hpp>
#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/io_context.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/use_awaitable.hpp>
#include <asio/use_future.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "client_harness.hpp"
#include "client_test_support.hpp"
#include "manual_clock.hpp"
#include "ovrid_client/client/client.hpp"

namespace ovrid_client::client {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::Outcome;
using testing::outcome_of;
using testing::run_against;

// halt() raises the count, queues the command and returns a guard that keeps the count up. Both
// passes use one side, so the second pass also relies on the first having lowered the count to 0.
TEST(HaltGuards, HeldWhileTheGuardLivesWhetherAcknowledgedOrLost) {
  asio::io_context io;
  auto side = test::make_session_side();
  for (const bool acknowledged : {true, false}) {
    auto halted = run_against(io, side.client->halt(), [&] {
      EXPECT_EQ(side.halt_count->load(), 1U) << "raised before the command is answered";
      auto command = side.take_command();
      ASSERT_TRUE(command);
      auto* halt = command->get_if<ClientCommand::Halt>();
      ASSERT_NE(halt, nullptr);
      // On the second pass the command goes out of scope unanswered, and halt() must still hand
      // back a guard.
      if (acknowledged) {
        halt->reply.send(HaltAcknowledged{});
      }
    });
    ASSERT_TRUE(halted.has_value());
    EXPECT_EQ(side.halt_count->load(), 1U);
    halted = std::unexpected(ClientError{ClientError::Stopped});  // drops the guard
    EXPECT_EQ(side.halt_count->load(), 0U);
  }
}

// Whichever way the client stopped, a failed halt() hands out no guard, so the call itself has to
// undo its raise. A stop with a reason also carries that text and reason into the error.
TEST(HaltGuards, AStoppedClientRefusesAndLowersTheCountAgain) {
  asio::io_context io;
  auto quit = test::make_session_side();
  quit.stop();
  EXPECT_EQ(run_against(io, quit.client->halt()).error(), ClientError{ClientError::Stopped});
  EXPECT_EQ(quit.halt_count->load(), 0U);

  auto refused = test::make_session_side();
  refused.stop(ClientStopReason{"wrong password", DisconnectReason::WrongPassword});
  EXPECT_EQ(run_against(io, refused.client->halt()).error(),
            ClientError::stopped_with("wrong password", DisconnectReason::WrongPassword));
  EXPECT_EQ(refused.halt_count->load(), 0U);
}

// Nothing takes the command here, so the halt is still waiting for its reply when the cancel
// arrives.
TEST(HaltGuards, ACancelledHaltGivesItsCountBack) {
  asio::io_context io;
  auto side = test::make_session_side();
  asio::cancellation_signal cancel;
  bool ended = false;
  // The handler ignores exception and result alike, because only the end of the coroutine matters.
  // Coroutines started by co_spawn react to terminal cancellation by default, hence the type
  // emitted below.
  asio::co_spawn(io, side.client->halt(),
                 asio::bind_cancellation_slot(cancel.slot(), [&](std::exception_ptr, auto) { ended = true; }));
  io.poll();
  EXPECT_EQ(side.halt_count->load(), 1U);
  cancel.emit(asio::cancellation_type::terminal);
  // A poll() that runs out of work leaves the context stopped, and run_for would then return at
  // once without running the cancelled coroutine.
  io.restart();
  io.run_for(testing::hang_limit);
  EXPECT_TRUE(ended);
  EXPECT_EQ(side.halt_count->load(), 0U);
}

TEST(Quitting, PutsQuitOnTheQueueAndWaitsForNothing) {
  asio::io_context io;
  auto side = test::make_session_side();
  run_against(io, [](std::shared_ptr<Client> client) -> asio::awaitable<int> {
    co_await client->quit();
    co_return 0;
  }(side.client));
  auto command = side.take_command();
  ASSERT_TRUE(command);
  EXPECT_TRUE(command->is<ClientCommand::Quit>());

  side.stop();
  run_against(io, [](std::shared_ptr<Client> client) -> asio::awaitable<int> {
    co_await client->quit();  // a closed queue is no error
    co_return 0;
  }(side.client));
}

// The session side tells an abandoned queue from an idle one by this error: Closed, not merely
// empty.
TEST(Quitting, DroppingTheLastHandleClosesTheQueue) {
  auto side = test::make_session_side();
  side.client.reset();
  EXPECT_EQ(side.commands.try_receive().error(), sync::TryReceiveError::Closed);
}

// Many tasks on several threads share one handle; each must get its own answer back.
TEST(ConcurrentCallers, EachCallerGetsItsOwnAnswer) {
  // Caller and call number both fit a byte, so each of the 8 * 40 = 320 calls has its own (x, y)
  // pair.
  constexpr int callers = 8;
  constexpr int calls_each = 40;
  asio::io_context io;
  auto side = test::make_session_side();
  std::atomic<int> right{0};

  asio::co_spawn(
      io,
      [](CommandReceiver& commands) -> asio::awaitable<void> {
        // Stops after 320 answers, so the context can run out of work and the threads return
        // before their time limit.
        for (int answered = 0; answered < callers * calls_each; ++answered) {
          auto command = co_await commands.receive();
          auto* walk = command->get_if<ClientCommand::Walk>();
          // Echoes the start tile: caller 3 on call 17 must get {0, 3, 17}, and an answer meant
          // for another call fails the comparison.
          walk->reply.send(region::TilePos{0, walk->start->x, walk->start->y});
        }
      }(side.commands),
      asio::detached);
  for (int caller = 0; caller < callers; ++caller) {
    // The lambda captures nothing and takes parameters instead, since they are kept in the
    // coroutine frame while the closure is gone before the coroutine resumes.
    asio::co_spawn(
        io,
        [](std::shared_ptr<Client> client, int caller, std::atomic<int>& right) -> asio::awaitable<void> {
          for (int call = 0; call < calls_each; ++call) {
            const auto x = static_cast<std::uint8_t>(caller);
            const auto y = static_cast<std::uint8_t>(call);
            std::vector<region::Direction> steps{1};
            const auto reached = co_await client->walk_to(std::move(steps), x, y);
            if (reached == region::TilePos{0, x, y}) {
              ++right;
            }
          }
        }(side.client, caller, right),
        asio::detached);
  }
  // Four threads run one context without a strand, so callers really do use the handle in
  // parallel.
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&io] { io.run_for(testing::hang_limit); });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(right.load(), callers * calls_each);
}

}  // namespace
}  // namespace ovrid_client::client

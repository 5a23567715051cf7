// The handle's calls against a test that plays the session: the values that come back, and the
// update commands' limit on the client's clock.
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

// Each call is played in the same order: the handle queues its command, the lambda takes it off
// the queue and answers through the reply inside it, and the call ends with that value. An ASSERT
// that fails in the lambda leaves only the lambda; the comparison after run_against then fails as
// well.
TEST(CommandReplies, ValuesComeBackUnchanged) {
  asio::io_context io;
  auto side = test::make_session_side();
  proto::msg::CharacterEntry entry;
  entry.slot = 2;
  entry.name = "Hero";
  entry.level = 1;
  entry.class_byte = 0x20;

  auto created = run_against(io, side.client->create_character("Hero"s, 0x20), [&] {
    auto command = side.take_command();
    ASSERT_TRUE(command);
    auto* create = command->get_if<ClientCommand::CreateCharacter>();
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->name, "Hero");
    EXPECT_EQ(create->class_byte, 0x20);
    create->reply.send(entry);
  });
  EXPECT_EQ(created, entry);

  auto walked = run_against(io, side.client->walk_to({1, 3}, 10, 20), [&] {
    auto command = side.take_command();
    ASSERT_TRUE(command);
    auto* walk = command->get_if<ClientCommand::Walk>();
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->steps, (std::vector<region::Direction>{1, 3}));
    EXPECT_EQ(walk->start, (region::Tile{10, 20}));
    EXPECT_EQ(walk->step_ms, std::nullopt);
    // The answer 11, 20 differs from the start 10, 20, so a handle that merely echoed its own
    // arguments would fail the comparison below.
    walk->reply.send(region::TilePos{0, 11, 20});
  });
  EXPECT_EQ(walked, region::TilePos(0, 11, 20));

  auto area = run_against(io, side.client->cast_area_skill(9), [&] {
    auto command = side.take_command();
    ASSERT_TRUE(command);
    auto* attack = command->get_if<ClientCommand::Attack>();
    ASSERT_NE(attack, nullptr);
    // The caller gave only the 9; the shorthand has to fill in the other two values of the
    // CasterArea itself.
    EXPECT_EQ(attack->spec, (AttackSpec{AttackSpec::CasterArea{false, 0, 9}}));
    attack->reply.send(std::uint16_t{0});
  });
  EXPECT_TRUE(area.has_value());
}

// The limit runs from the call on the client's clock, which only the test moves.
TEST(UpdateCommands, GiveUpWhenTheirLimitPassesAndALateAnswerIsDropped) {
  const auto clock = std::make_shared<test::ManualClock>();
  asio::io_context io;
  // Without this guard io.run() could return on the new thread before any work is spawned, and
  // nothing would run afterwards.
  auto work = asio::make_work_guard(io);
  struct Runner {
    asio::io_context& io;
    // Members are initialised in order of declaration, so io must stand above the thread that uses
    // it as soon as it starts.
    std::thread thread{[this] { io.run(); }};
    ~Runner() {
      // The stop has to come before the join: the work guard and the far timer would otherwise
      // keep run() from returning.
      io.stop();
      thread.join();
    }
  };
  // Built in place because the thread holds this object's address; the optional lets the test end
  // the thread midway, and an early return still joins it.
  std::optional<Runner> runner{std::in_place, io};
  // A far timer stands for the session's, so the clock has someone to settle on once the call ends.
  asio::co_spawn(io, clock->wait_until(clock->now() + 1h), asio::detached);
  auto side = test::make_session_side(1s, clock);
  auto chunk = asio::co_spawn(io, side.client->fetch_update(7, 4096), asio::use_future);
  ASSERT_TRUE(clock->advance(999ms));
  EXPECT_EQ(chunk.wait_for(0s), std::future_status::timeout) << "gave up before its limit";
  // 999 ms and 1 ms add up to exactly the 1 s given to make_session_side.
  ASSERT_TRUE(clock->advance(1ms));
  // This wait is in real time, since the call finishes on the runner's thread.
  ASSERT_EQ(chunk.wait_for(testing::hang_limit), std::future_status::ready);
  EXPECT_EQ(chunk.get(), std::unexpected(UpdateServiceError{UpdateServiceError::NoAnswer}));
  // Once the thread is joined, only the test's own thread touches the queue and the reply.
  runner.reset();
  std::optional<ClientCommand> parked = side.take_command();
  ASSERT_TRUE(parked);
  auto* fetch = parked->get_if<ClientCommand::FetchUpdate>();
  ASSERT_NE(fetch, nullptr);
  EXPECT_EQ(fetch->build_id, 7U);
  EXPECT_EQ(fetch->offset, 4096U);
  EXPECT_TRUE(fetch->reply.is_closed()) << "the caller no longer listens";
  EXPECT_FALSE(fetch->reply.send(std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace ovrid_client::client

/*
 * Drives a client handle without a real session: a test makes a side with make_session_side(),
 * starts a client call and plays the session itself. The call puts a command on the queue; the
 * test takes it with take_command(), checks its fields and answers through the one-shot reply the
 * command carries. run_against() gives back the call's result, and its callback does the session's
 * part while the call waits. The halt tests also watch halt_count, which must return to zero
 * however a halt ends. The last test leaves the single-threaded pattern and lets several threads
 * run one io_context.
 */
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

// One refused call and the exact error text it must give. The call is kept as a function, so its
// coroutine is made when the row runs and not when the table is built.
struct Refusal {
  std::string_view name;
  std::function<asio::awaitable<Outcome>(Client&)> call;
  std::string expected;
};

// Checks the handle runs itself: a failure comes back at once and nothing reaches the queue.
TEST(PreSendChecks, RefuseWithoutSendingAnything) {
  using C = Client&;
  using A = asio::awaitable<Outcome>;
  // Numbers in the expected texts are the lengths of the inputs: 60 letters give too_long(60),
  // NineChars gives too_long(9), and a title of 32 against a limit of 31 gives too_long(32, 31).
  const std::vector<Refusal> cases{
      {"empty chat", [](C c) -> A { co_return outcome_of(co_await c.chat("   "s)); },
       ChatError{ChatError::NothingToSay}.to_string()},
      {"chat that looks like a command", [](C c) -> A { co_return outcome_of(co_await c.chat("/kick"s)); },
       ChatError{ChatError::LooksLikeCommand}.to_string()},
      {"command without slash", [](C c) -> A { co_return outcome_of(co_await c.server_command("help"s)); },
       ChatError{ChatError::CommandWithoutSlash}.to_string()},
      {"over-long chat", [](C c) -> A { co_return outcome_of(co_await c.chat(std::string(60, 'a'))); },
       ChatError::too_long(60).to_string()},
      {"whisper to a bad name", [](C c) -> A { co_return outcome_of(co_await c.whisper("two words"s, "hi"s)); },
       ChatError{ChatError::BadWhisperName}.to_string()},
      {"empty whisper", [](C c) -> A { co_return outcome_of(co_await c.whisper("Bob"s, ""s)); },
       ChatError{ChatError::NothingToSay}.to_string()},
      {"all-digit character", [](C c) -> A { co_return outcome_of(co_await c.create_character("12345"s, 0)); },
       CreateCharacterError::bad_name(proto::NameError::AllDigits).to_string()},
      {"empty character name", [](C c) -> A { co_return outcome_of(co_await c.create_character(""s, 0)); },
       CreateCharacterError::bad_name(proto::NameError::Empty).to_string()},
      {"long guild name",
       [](C c) -> A {
         // A named variable, since the queue header warns that g++ 12 destroys an aggregate
         // temporary made inside a co_await expression twice.
         const proto::msg::GuildMark mark{};
         co_return outcome_of(co_await c.create_guild("NineChars"s, mark));
       },
       GuildError::bad_name(data::GuildNameError::too_long(9)).to_string()},
      {"friend with a space", [](C c) -> A { co_return outcome_of(co_await c.add_friend("a b"s)); },
       FriendError::bad_text(proto::TextError::HasWhitespace).to_string()},
      {"letter to nobody", [](C c) -> A { co_return outcome_of(co_await c.send_letter(""s, "t"s, "b"s)); },
       FriendError::bad_text(proto::TextError::Empty).to_string()},
      {"long letter title",
       [](C c) -> A { co_return outcome_of(co_await c.send_letter("Bob"s, std::string(32, 't'), "b"s)); },
       FriendError::bad_text(proto::TextError::too_long(32, 31)).to_string()},
      {"empty letter body", [](C c) -> A { co_return outcome_of(co_await c.send_letter("Bob"s, "t"s, ""s)); },
       FriendError::bad_text(proto::TextError::Empty).to_string()},
  };
  asio::io_context io;
  // One side serves all rows, which works because a refused call leaves nothing behind in the
  // queue.
  auto side = test::make_session_side();
  for (const auto& refusal : cases) {
    // No callback is passed: a refusal has to come back without anyone playing the session.
    const Outcome outcome = run_against(io, refusal.call(*side.client));
    EXPECT_FALSE(outcome.ok) << refusal.name;
    EXPECT_EQ(outcome.text, refusal.expected) << refusal.name;
    // Taking here also removes a command that slipped through, so one failing row is not blamed on
    // the next.
    EXPECT_FALSE(side.take_command().has_value()) << refusal.name << " reached the queue";
  }
}

// Shows what the checks change and what they leave: chat text keeps its outer spaces, while the
// whisper target loses them.
TEST(PreSendChecks, PassingTextsTravelAsTheChecksGiveThem) {
  asio::io_context io;
  auto side = test::make_session_side();
  const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };

  // An ASSERT in the callback leaves the callback, not the test. A command already taken is then
  // destroyed, and its unanswered reply sender ends the caller's wait with Closed.
  auto said = run_against(io, side.client->chat("  hi there "s), [&] {
    auto command = side.take_command();
    ASSERT_TRUE(command);
    // The pointer leads into command, so it is valid for as long as that local lives.
    auto* say = command->get_if<ClientCommand::Say>();
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(say->line, bytes("  hi there "));
    // Empty braces build the reply's success value, not an error.
    say->reply.send({});
  });
  EXPECT_TRUE(said.has_value());

  auto whispered = run_against(io, side.client->whisper(" Bob "s, "psst"s), [&] {
    auto command = side.take_command();
    ASSERT_TRUE(command);
    auto* whisper = command->get_if<ClientCommand::Whisper>();
    ASSERT_NE(whisper, nullptr);
    // The call was given the name with a space on either side.
    EXPECT_EQ(whisper->target, "Bob");
    EXPECT_EQ(whisper->line, bytes("psst"));
    whisper->reply.send(std::unexpected(ChatError{ChatError::NotInWorld}));
  });
  EXPECT_EQ(whispered, std::unexpected(ChatError{ChatError::NotInWorld})) << "a refusal comes back unchanged";
}

TEST(CommandReplies, ValuesComeBackUnchanged) {
  asio::io_context io;
  auto side = test::make_session_side();
  // The call passes a name and a class byte; slot and level can reach the result through the reply
  // alone.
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
    // walk_to() was given no pace, so the command carries none instead of a made-up default.
    EXPECT_EQ(walk->step_ms, std::nullopt);
    // The x of 11 differs from the start x of 10, so the result must come from the reply and
    // cannot be an echo of the arguments.
    walk->reply.send(region::TilePos{0, 11, 20});
  });
  EXPECT_EQ(walked, region::TilePos(0, 11, 20));

  auto area = run_against(io, side.client->cast_area_skill(9), [&] {
    auto command = side.take_command();
    ASSERT_TRUE(command);
    auto* attack = command->get_if<ClientCommand::Attack>();
    ASSERT_NE(attack, nullptr);
    // An area skill travels as an Attack command; the 9 passed to the call is the last field of
    // its spec.
    EXPECT_EQ(attack->spec, (AttackSpec{AttackSpec::CasterArea{false, 0, 9}}));
    // Zero is still a value, so the call succeeds.
    attack->reply.send(std::uint16_t{0});
  });
  EXPECT_TRUE(area.has_value());
}

// The limit runs from the call on the client's clock, which only the test moves.
TEST(UpdateCommands, GiveUpWhenTheirLimitPassesAndALateAnswerIsDropped) {
  const auto clock = std::make_shared<test::ManualClock>();
  asio::io_context io;
  // Keeps io.run() from returning while the context has nothing else to do.
  auto work = asio::make_work_guard(io);
  // Runs the context on a thread of its own. The reference is declared before the thread because
  // members are initialised in that order and the thread uses it. The destructor stops and joins,
  // since destroying a joinable std::thread terminates the program, also when an ASSERT leaves the
  // test early.
  struct Runner {
    asio::io_context& io;
    std::thread thread{[this] { io.run(); }};
    ~Runner() {
      io.stop();
      thread.join();
    }
  };
  // Optional so that the test can end the thread midway with reset(); built in place because a
  // Runner cannot be moved.
  std::optional<Runner> runner{std::in_place, io};
  // A far timer stands for the session's, so the clock has someone to settle on once the call ends.
  asio::co_spawn(io, clock->wait_until(clock->now() + 1h), asio::detached);
  auto side = test::make_session_side(1s, clock);
  auto chunk = asio::co_spawn(io, side.client->fetch_update(7, 4096), asio::use_future);
  // One millisecond short of the 1 s limit. The next step of 1 ms lands exactly on it, which
  // already counts as passed.
  ASSERT_TRUE(clock->advance(999ms));
  EXPECT_EQ(chunk.wait_for(0s), std::future_status::timeout) << "gave up before its limit";
  ASSERT_TRUE(clock->advance(1ms));
  // Real time, unlike the limit above: it bounds how long a failing test can block.
  ASSERT_EQ(chunk.wait_for(testing::hang_limit), std::future_status::ready);
  EXPECT_EQ(chunk.get(), std::unexpected(UpdateServiceError{UpdateServiceError::NoAnswer}));
  // Joins the thread first, so the queue and the command below are touched by this thread alone.
  runner.reset();
  // Giving up does not withdraw the command: it still lies in the queue for a session to take.
  std::optional<ClientCommand> parked = side.take_command();
  ASSERT_TRUE(parked);
  auto* fetch = parked->get_if<ClientCommand::FetchUpdate>();
  ASSERT_NE(fetch, nullptr);
  EXPECT_EQ(fetch->build_id, 7U);
  EXPECT_EQ(fetch->offset, 4096U);
  EXPECT_TRUE(fetch->reply.is_closed()) << "the caller no longer listens";
  // The reply state outlives the receiver through the sender's shared pointer; settle() finds
  // receiver_gone set, drops the bytes and returns false.
  EXPECT_FALSE(fetch->reply.send(std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(HaltGuards, HeldWhileTheGuardLivesWhetherAcknowledgedOrLost) {
  asio::io_context io;
  auto side = test::make_session_side();
  // Both rounds share one side, so the count must be back at 0 after the first for the second to
  // read 1.
  for (const bool acknowledged : {true, false}) {
    auto halted = run_against(io, side.client->halt(), [&] {
      EXPECT_EQ(side.halt_count->load(), 1U) << "raised before the command is answered";
      auto command = side.take_command();
      ASSERT_TRUE(command);
      auto* halt = command->get_if<ClientCommand::Halt>();
      ASSERT_NE(halt, nullptr);
      // In the second round the command dies unanswered at the end of the callback. The caller's
      // wait ends with Closed, and halt() still succeeds and holds its guard.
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

TEST(HaltGuards, AStoppedClientRefusesAndLowersTheCountAgain) {
  asio::io_context io;
  // Stopped without a reason, which gives the plain Stopped error; the second half gives a reason
  // and expects it inside the error.
  auto quit = test::make_session_side();
  quit.stop();
  EXPECT_EQ(run_against(io, quit.client->halt()).error(), ClientError{ClientError::Stopped});
  // The failed result was a temporary and is gone by now; a count raised for the attempt must be
  // lowered too.
  EXPECT_EQ(quit.halt_count->load(), 0U);

  auto refused = test::make_session_side();
  refused.stop(ClientStopReason{"wrong password", DisconnectReason::WrongPassword});
  EXPECT_EQ(run_against(io, refused.client->halt()).error(),
            ClientError::stopped_with("wrong password", DisconnectReason::WrongPassword));
  EXPECT_EQ(refused.halt_count->load(), 0U);
}

TEST(HaltGuards, ACancelledHaltGivesItsCountBack) {
  asio::io_context io;
  auto side = test::make_session_side();
  asio::cancellation_signal cancel;
  bool ended = false;
  asio::co_spawn(io, side.client->halt(),
                 asio::bind_cancellation_slot(cancel.slot(), [&](std::exception_ptr, auto) { ended = true; }));
  // Runs the call up to its wait for a reply. poll() returns there, where run() could block.
  io.poll();
  EXPECT_EQ(side.halt_count->load(), 1U);
  cancel.emit(asio::cancellation_type::terminal);
  // Needed if poll() ran out of work and left the context stopped; run_for() would then return
  // without running the cancelled call.
  io.restart();
  io.run_for(testing::hang_limit);
  EXPECT_TRUE(ended);
  // Nobody took or answered the command, so the cancelled call itself must have lowered the count.
  EXPECT_EQ(side.halt_count->load(), 0U);
}

TEST(Quitting, PutsQuitOnTheQueueAndWaitsForNothing) {
  asio::io_context io;
  auto side = test::make_session_side();
  // The client comes in as a parameter, so the coroutine frame owns a share of it. The 0 is a
  // dummy result.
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

TEST(Quitting, DroppingTheLastHandleClosesTheQueue) {
  auto side = test::make_session_side();
  // This was the last sender of the queue. With sender_count at 0 and no items left, try_receive()
  // reports Closed and not Empty.
  side.client.reset();
  EXPECT_EQ(side.commands.try_receive().error(), sync::TryReceiveError::Closed);
}

// Many tasks on several threads share one handle; each must get its own answer back.
TEST(ConcurrentCallers, EachCallerGetsItsOwnAnswer) {
  constexpr int callers = 8;
  constexpr int calls_each = 40;
  asio::io_context io;
  auto side = test::make_session_side();
  // Atomic because the callers may resume on any of the four threads.
  std::atomic<int> right{0};

  asio::co_spawn(
      io,
      [](CommandReceiver& commands) -> asio::awaitable<void> {
        // Answers exactly 8 * 40 = 320 commands and then ends, so the context can run out of work
        // and the threads return early.
        for (int answered = 0; answered < callers * calls_each; ++answered) {
          auto command = co_await commands.receive();
          auto* walk = command->get_if<ClientCommand::Walk>();
          // Echoes the start tile, which names the caller and the call: caller 3 in its call 5
          // must get {0, 3, 5} back.
          walk->reply.send(region::TilePos{0, walk->start->x, walk->start->y});
        }
      }(side.commands),
      asio::detached);
  for (int caller = 0; caller < callers; ++caller) {
    asio::co_spawn(
        io,
        [](std::shared_ptr<Client> client, int caller, std::atomic<int>& right) -> asio::awaitable<void> {
          // Captureless with parameters, because the lambda object dies with the co_spawn
          // statement while the coroutine runs on; only what is copied into its frame stays valid.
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
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    // The limit turns a lost answer into a wrong total below instead of a hang.
    threads.emplace_back([&io] { io.run_for(testing::hang_limit); });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(right.load(), callers * calls_each);
}

}  // namespace
}  // namespace ovrid_client::client

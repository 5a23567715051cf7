// The checks the handle runs itself before it sends a command.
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

// The expected error is kept as display text because the rows mix several error types, which
// outcome_of brings down to one Outcome. The name appears only in failure messages.
struct Refusal {
  std::string_view name;
  std::function<asio::awaitable<Outcome>(Client&)> call;
  std::string expected;
};

// Checks the handle runs itself: a failure comes back at once and nothing reaches the queue.
TEST(PreSendChecks, RefuseWithoutSendingAnything) {
  using C = Client&;
  using A = asio::awaitable<Outcome>;
  // Several rows sit just past a limit: 60 bytes of chat where 59 fit, a 9-byte guild name where 8
  // fit, a 32-byte letter title where 31 fit. The lambdas take the client by reference, which
  // holds because side outlives every run_against call.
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
         // A local of the coroutine, so it stays alive while create_guild is awaited. The expected
         // error is about the name alone, whatever the mark holds.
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
  // All rows share one side. The queue check at the end of a row also takes out a command that
  // slipped through, so it is not blamed on the next row.
  asio::io_context io;
  auto side = test::make_session_side();
  for (const auto& refusal : cases) {
    // No answering callback is passed, so the call has to finish by itself; a command that was
    // sent would get no reply here.
    const Outcome outcome = run_against(io, refusal.call(*side.client));
    EXPECT_FALSE(outcome.ok) << refusal.name;
    EXPECT_EQ(outcome.text, refusal.expected) << refusal.name;
    EXPECT_FALSE(side.take_command().has_value()) << refusal.name << " reached the queue";
  }
}

// The two calls treat outer spaces differently: a chat line keeps them, while a whisper's target
// is trimmed. Chat made of spaces alone is still refused, as the table above shows.
TEST(PreSendChecks, PassingTextsTravelAsTheChecksGiveThem) {
  asio::io_context io;
  auto side = test::make_session_side();
  // Lines travel as encoded bytes. For ASCII text the GBK bytes equal the characters, so a plain
  // copy gives the expected value.
  const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };

  // The callback plays the session: it runs while chat() waits, takes the command off the queue
  // and answers it.
  auto said = run_against(io, side.client->chat("  hi there "s), [&] {
    auto command = side.take_command();
    ASSERT_TRUE(command);
    auto* say = command->get_if<ClientCommand::Say>();
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(say->line, bytes("  hi there "));
    // The empty braces make a successful reply, which is what completes chat() with a value.
    say->reply.send({});
  });
  EXPECT_TRUE(said.has_value());

  // The target " Bob " arrives as "Bob", so a name with outer spaces passes, whereas "two words"
  // with an inner space is refused before sending.
  auto whispered = run_against(io, side.client->whisper(" Bob "s, "psst"s), [&] {
    auto command = side.take_command();
    ASSERT_TRUE(command);
    auto* whisper = command->get_if<ClientCommand::Whisper>();
    ASSERT_NE(whisper, nullptr);
    EXPECT_EQ(whisper->target, "Bob");
    EXPECT_EQ(whisper->line, bytes("psst"));
    // This error comes from the session side and not from the handle's own checks, so the caller
    // can get either kind through the same result.
    whisper->reply.send(std::unexpected(ChatError{ChatError::NotInWorld}));
  });
  EXPECT_EQ(whispered, std::unexpected(ChatError{ChatError::NotInWorld})) << "a refusal comes back unchanged";
}

}  // namespace
}  // namespace ovrid_client::client

// Every command method against a stopped client and against a session that drops the reply:
// each must put its own variant on the queue and report the loss as its family says.

#include <gtest/gtest.h>

#include <asio/io_context.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "client_harness.hpp"
#include "client_test_support.hpp"
#include "command_calls.hpp"
#include "ovrid_client/client/client.hpp"

namespace ovrid_client::client {
namespace {

using testing::Call;
using testing::Outcome;
using testing::run_against;

std::vector<Call> every_command_method() {
  std::vector<Call> calls = testing::command_calls_first();
  std::ranges::move(testing::command_calls_second(), std::back_inserter(calls));
  return calls;
}

TEST(CommandFallbacks, TheTableCoversEveryReplyingVariant) {
  std::vector<bool> seen(ClientCommand::kind_count, false);
  for (const Call& call : every_command_method()) {
    seen.at(call.tag) = true;
  }
  for (std::size_t tag = 0; tag < ClientCommand::kind_count - 2; ++tag) {
    EXPECT_TRUE(seen[tag]) << "no method sends tag " << tag;
  }
}

TEST(CommandFallbacks, AStoppedClientAnswersClientStoppedAtOnce) {
  asio::io_context io;
  auto side = test::make_session_side();
  side.stop();
  for (const Call& call : every_command_method()) {
    const Outcome outcome = run_against(io, call.call(*side.client));
    EXPECT_TRUE(outcome.client_stopped) << call.name << " answered " << outcome.text;
  }
  EXPECT_FALSE(side.take_command().has_value());
}

// A dropped reply while the client lives: the family's first variant, a walk hears that it was
// cut off.
TEST(CommandFallbacks, ADroppedReplyGivesTheFamilysFirstVariant) {
  asio::io_context io;
  auto side = test::make_session_side();
  for (const Call& call : every_command_method()) {
    const Outcome outcome = run_against(io, call.call(*side.client), [&] {
      auto command = side.take_command();
      ASSERT_TRUE(command.has_value()) << call.name << " sent nothing";
      EXPECT_EQ(command->tag(), call.tag) << call.name << " sent " << command_name(*command);
    });
    ASSERT_FALSE(outcome.ok) << call.name;
    if (call.tag == 0x04) {
      EXPECT_EQ(outcome.text, WalkError::interrupted(WalkError::Interruption::Disconnected).to_string()) << call.name;
    } else {
      EXPECT_EQ(outcome.kind, 0U) << call.name << " answered " << outcome.text;
    }
  }
}

TEST(CommandFallbacks, ADroppedReplyOfAStoppedClientGivesClientStopped) {
  asio::io_context io;
  auto side = test::make_session_side();
  side.publish(ClientStatus::Stopped{ClientStopReason{"wrong password", DisconnectReason::WrongPassword}});
  for (const Call& call : every_command_method()) {
    const Outcome outcome = run_against(io, call.call(*side.client), [&] { (void)side.take_command(); });
    EXPECT_TRUE(outcome.client_stopped) << call.name << " answered " << outcome.text;
  }
}

}  // namespace
}  // namespace ovrid_client::client

// Every command whose reply waits for the server, end to end through the handle: the world it
// needs, the request it sends, each answer the server can give and the reply that answer
// settles, and the time-out when the server stays silent.

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <asio/co_spawn.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_future.hpp>

#include "ovrid_client/proto/msg/server_message.hpp"
#include "reply_table.hpp"
#include "session_support.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace reply_table;
using Clock = std::chrono::steady_clock;

constexpr auto REPLY_LIMIT = 3s;

// The test timings, but a swing's answer may take as long as a round trip on a busy machine does.
client::Timings reply_timings() {
  client::Timings timings = test_timings();
  timings.swing_answer = 100ms;
  return timings;
}

std::vector<ReplyRow> all_rows() {
  std::vector<ReplyRow> rows;
  for (auto&& cases : {npc_window_cases(), item_cases(), social_cases(), movement_cases()}) {
    for (ReplyRow& row : expand(cases)) rows.push_back(std::move(row));
  }
  return rows;
}

// Starts the call on the client's thread and hands back its outcome to come, so that a reply
// that never arrives fails the row instead of blocking it.
asio::awaitable<std::future<std::string>> launch(asio::awaitable<std::string> call) {
  auto executor = co_await asio::this_coro::executor;
  co_return asio::co_spawn(executor, std::move(call), asio::use_future);
}

std::string run(TestClient& client, const Call& call) {
  std::future<std::string> outcome = client.call(launch(call(*client)));
  if (outcome.wait_for(REPLY_LIMIT) != std::future_status::ready) return "no reply within 3 s";
  return outcome.get();
}

// Frames are handled in order, so once the echo sent after the set-up is measured, the set-up
// has reached the world.
void send_setup(ScriptedServer& server, TestClient& client, const std::vector<script::ServerFrame>& setup) {
  std::vector<script::Step> steps;
  for (const auto& frame : setup) steps.push_back(script::send(frame));
  steps.push_back(script::send(script::keepalive_echo(0)));
  const auto asked = Clock::now();
  server.script(steps);
  const auto until = asked + WAIT_LIMIT;
  while (Clock::now() < until) {
    const auto mark = client->read_timed_mark();
    if (mark && mark->state == client::LatencyMark::MEASURED && Clock::now() - mark->elapsed >= asked) return;
    std::this_thread::sleep_for(1ms);
  }
  ADD_FAILURE() << "the set-up did not reach the client";
}

void expect_decodable(const std::vector<script::ServerFrame>& frames) {
  for (const auto& frame : frames) {
    EXPECT_FALSE(proto::msg::decode_message(frame.kind, frame.body).is<proto::msg::ServerMessage::Unknown>())
        << frame.name << " does not decode: " << to_hex(frame.body);
  }
}

class ReplyTable : public testing::TestWithParam<ReplyRow> {
 protected:
  void SetUp() override { put_test_terrain(0, flat_grid(0)); }
  void TearDown() override { clear_test_terrain(); }
};

TEST_P(ReplyTable, ServerAnswerSettlesTheReply) {
  const ReplyRow& row = GetParam();
  expect_decodable(row.setup);
  for (const Exchange& exchange : row.exchanges) expect_decodable(exchange.answers);

  ScriptedServer::Options options;
  options.background = script::reply::reply_background();
  options.step_limit = 500ms;
  ScriptedServer server{options};
  const WorldStart start = reply_world_start();
  server.script(enter_world_steps(start));
  TestClient client{world_config(server.port(), start), reply_timings()};
  ASSERT_TRUE(client.wait_status<client::ClientStatus::InWorld>());
  send_setup(server, client, row.setup);

  for (std::size_t i = 0; i < row.exchanges.size(); ++i) {
    const Exchange& exchange = row.exchanges[i];
    std::vector<script::Step> steps;
    for (const auto& request : exchange.requests) steps.push_back(script::expect(request));
    for (const auto& answer : exchange.answers) steps.push_back(script::send(answer));
    server.script(steps);
    const std::string outcome = run(client, exchange.call);
    if (i + 1 < row.exchanges.size() && outcome != exchange.expected) {
      ADD_FAILURE() << "an earlier command of the row answered " << outcome << ", not " << exchange.expected;
      break;
    }
    EXPECT_EQ(outcome, exchange.expected);
  }
  EXPECT_TRUE(server.finished(1s));
}

INSTANTIATE_TEST_SUITE_P(EveryRow, ReplyTable, testing::ValuesIn(all_rows()),
                         [](const testing::TestParamInfo<ReplyRow>& info) { return info.param.name; });

}  // namespace
}  // namespace ovrid_client::test

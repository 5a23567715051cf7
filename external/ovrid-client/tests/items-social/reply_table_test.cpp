// Every command whose reply waits for the server, end to end through the handle: the world it
// needs, the request it sends, each answer the server can give and the reply that answer
// settles, and the time-out when the server stays silent.

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <asio/co_spawn.hpp>
#include <asio/this_coro.hpp>
#include <asio/use_future.hpp>

#include "manual_clock.hpp"
#include "ovrid_client/proto/msg/server_message.hpp"
#include "reply_table.hpp"
#include "session_support.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace reply_table;

// More client time than any reply waits for: a silent server has been given up on by then.
constexpr auto SILENCE_LIMIT = 10s;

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

// The client's clock stands still until the server has had its say, however slow the machine
// is; then, when the answers (or the silence) left the reply waiting, it moves until the reply
// gives up. `mark` is the notice the script sends after its answers.
std::string run(TestClient& client, ManualClock& clock, const Call& call, const std::string& mark) {
  std::future<std::string> outcome = client.call(launch(call(*client)));
  if (client.wait_notice(mark)) {
    const auto until = clock.now() + SILENCE_LIMIT;
    while (outcome.wait_for(0s) != std::future_status::ready && clock.now() < until) {
      if (!clock.advance(1ms)) return "the client did not settle";
    }
  }
  if (outcome.wait_for(WAIT_LIMIT) != std::future_status::ready) return "no reply";
  return outcome.get();
}

// Frames are handled in order, so once the notice sent after the set-up has come, the set-up has
// reached the world.
void send_setup(ScriptedServer& server, TestClient& client, const std::vector<script::ServerFrame>& setup) {
  std::vector<script::Step> steps;
  for (const auto& frame : setup) steps.push_back(script::send(frame));
  steps.push_back(sync_point("set-up"));
  server.script(steps);
  EXPECT_TRUE(client.wait_notice("sync set-up"));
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
  ScriptedServer server{options};
  const WorldStart start = reply_world_start();
  server.script(enter_world_steps(start));
  const auto clock = std::make_shared<ManualClock>();
  TestClient client{world_config(server.port(), start), test_timings(), clock};
  ASSERT_TRUE(client.wait_status<client::ClientStatus::InWorld>());
  send_setup(server, client, row.setup);

  for (std::size_t i = 0; i < row.exchanges.size(); ++i) {
    const Exchange& exchange = row.exchanges[i];
    std::vector<script::Step> steps;
    for (const auto& request : exchange.requests) steps.push_back(script::expect(request));
    for (const auto& answer : exchange.answers) steps.push_back(script::send(answer));
    const std::string mark = "exchange " + std::to_string(i);
    steps.push_back(sync_point(mark));
    server.script(steps);
    const std::string outcome = run(client, *clock, exchange.call, "sync " + mark);
    if (i + 1 < row.exchanges.size() && outcome != exchange.expected) {
      ADD_FAILURE() << "an earlier command of the row answered " << outcome << ", not " << exchange.expected;
      break;
    }
    EXPECT_EQ(outcome, exchange.expected);
  }
  EXPECT_TRUE(server.finished());
}

INSTANTIATE_TEST_SUITE_P(EveryRow, ReplyTable, testing::ValuesIn(all_rows()),
                         [](const testing::TestParamInfo<ReplyRow>& info) { return info.param.name; });

}  // namespace
}  // namespace ovrid_client::test

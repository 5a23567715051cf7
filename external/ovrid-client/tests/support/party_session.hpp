#pragma once
// A client standing in the world for the trade, party and guild tests, with the script that
// follows the world entry, and waits on its snapshot.

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "manual_clock.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "scripted_server.hpp"
#include "session_support.hpp"
#include "world_session.hpp"

namespace ovrid_client::test::social {

// The test timings with reply waits long enough that an answer the script sends never loses
// the race against the time-out.
[[nodiscard]] client::Timings patient_timings();

// Answers a question twice: the first answer goes out, the second finds the question used up
// although it says the opposite. `answer(accept)` gives the handle's request.
template <class Answer, class Kind>
void expect_question_used_up(TestClient& client, Answer answer, bool first, Kind used_up) {
  EXPECT_TRUE(client.call(answer(first)));
  const auto again = client.call(answer(!first));
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error(), used_up);
}

class SocialWorld {
 public:
  // Plays the world entry, then `after_entry`; the connection stays open after the last step.
  explicit SocialWorld(std::vector<script::Step> after_entry, const WorldStart& start = {},
                       client::Timings timings = patient_timings());

  ScriptedServer& server() { return server_; }
  TestClient& client() { return *client_; }
  // The client's clock stands still, so no deadline passes while the machine is slow.
  ManualClock& clock() { return *clock_; }

  // Moves the clock 1 ms at a time until the call has its answer: the way a call the server
  // leaves unanswered reaches its time-out.
  template <class T>
  T answer_after_silence(std::future<T> outcome) {
    return test::answer_after_silence(*clock_, std::move(outcome));
  }

  client::Snapshot wait_snapshot(const std::function<bool(const client::ClientState&)>& wanted) {
    return client_->wait_snapshot(wanted);
  }

 private:
  ScriptedServer server_;
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  std::unique_ptr<TestClient> client_;
};

}  // namespace ovrid_client::test::social

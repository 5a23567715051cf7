#include "party_session.hpp"

#include <chrono>
#include <thread>

namespace ovrid_client::test::social {

using namespace std::chrono_literals;

client::Timings patient_timings() {
  client::Timings timings = test_timings();
  timings.reply_short = timings.reply_medium = timings.reply_long = 2s;
  return timings;
}

SocialWorld::SocialWorld(std::vector<script::Step> after_entry, const WorldStart& start, client::Timings timings) {
  std::vector<script::Step> steps = enter_world_steps(start);
  steps.insert(steps.end(), after_entry.begin(), after_entry.end());
  server_.script(std::move(steps));
  client_ = std::make_unique<TestClient>(world_config(server_.port(), start), timings);
  client_->wait_status<client::ClientStatus::InWorld>();
}

client::Snapshot SocialWorld::wait_snapshot(const std::function<bool(const client::ClientState&)>& wanted) {
  const auto until = std::chrono::steady_clock::now() + WAIT_LIMIT;
  client::Snapshot snapshot = (*client_)->build_snapshot();
  while (!wanted(*snapshot)) {
    if (std::chrono::steady_clock::now() >= until) {
      ADD_FAILURE() << "snapshot not reached";
      return snapshot;
    }
    std::this_thread::sleep_for(1ms);
    snapshot = (*client_)->build_snapshot();
  }
  return snapshot;
}

}  // namespace ovrid_client::test::social

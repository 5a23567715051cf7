/*
 * Starts a scripted server and a client connected to it, and hands both over once the client is in
 * the world.
 */
#include "party_session.hpp"

#include <chrono>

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
  // The script must be complete before the client is built, since the client is given this
  // server's port.
  server_.script(std::move(steps));
  client_ = std::make_unique<TestClient>(world_config(server_.port(), start), timings, clock_);
  client_->wait_status<client::ClientStatus::InWorld>();
}

}  // namespace ovrid_client::test::social

/*
 * Holds the script at a pause named "end" after the test's steps, so end() must release it before
 * finished() can report.
 */
#include "messenger_session.hpp"

#include <string>

namespace ovrid_client::test {

void MessengerTest::start(std::vector<script::Step> after, const WorldStart& start) {
  auto steps = enter_world_steps(start);
  steps.insert(steps.end(), after.begin(), after.end());
  steps.push_back(script::pause_until("end"));
  server.script(steps);
  client.emplace(world_config(server.port(), start), test_timings(), clock);
  ASSERT_TRUE(client->wait_status<client::ClientStatus::InWorld>());
}

testing::AssertionResult MessengerTest::end() {
  server.resume("end");
  return server.finished();
}

void MessengerTest::settle(std::string_view mark) {
  ASSERT_TRUE(server.wait_reached(mark));
  // A reached mark shows only how far the server got, so the client's notice is awaited too.
  ASSERT_TRUE(client->wait_notice("sync " + std::string{mark}));
}

}  // namespace ovrid_client::test

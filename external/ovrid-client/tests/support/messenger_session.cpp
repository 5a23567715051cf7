#include "messenger_session.hpp"

#include <string>
#include <thread>

namespace ovrid_client::test {

using namespace std::chrono_literals;

void MessengerTest::start(std::vector<script::Step> after, const WorldStart& start) {
  auto steps = enter_world_steps(start);
  steps.insert(steps.end(), after.begin(), after.end());
  steps.push_back(script::pause_until("end"));
  server.script(steps);
  client.emplace(world_config(server.port(), start));
  ASSERT_TRUE(client->wait_status<client::ClientStatus::InWorld>());
}

testing::AssertionResult MessengerTest::end() {
  server.resume("end");
  return server.finished();
}

void MessengerTest::settle(std::string_view mark) {
  ASSERT_TRUE(server.wait_reached(mark));
  std::this_thread::sleep_for(20ms);
}

}  // namespace ovrid_client::test

/*
 * Plays server messages to a real client and returns what the client made of them. play_view()
 * frames the messages under test with two chat markers, waits for the second, then takes a
 * snapshot and the events between the two. The server script stays paused meanwhile, so nothing
 * further from the script changes the view while it is read.
 */
#include "view_session.hpp"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "manual_clock.hpp"
#include "view_messages.hpp"

namespace ovrid_client::test {
namespace {

using client::ClientEvent;

bool is_marker(const ClientEvent& event, std::string_view text) {
  const auto* chat = event.get_if<ClientEvent::Chat>();
  return chat && chat->text == text;
}

constexpr std::string_view SCRIPT_END = "view checked";

}  // namespace

bool wait_marker(TestClient& client, std::string_view text) {
  // Uses real time, not the client's clock, because that is a ManualClock by default and cannot be
  // relied on to end the wait.
  const auto until = std::chrono::steady_clock::now() + WAIT_LIMIT;
  while (std::chrono::steady_clock::now() < until) {
    // Polling must not use the events up: play_view() looks for both markers again afterwards.
    const auto events = client.events();
    if (std::ranges::any_of(events, [text](const ClientEvent& event) { return is_marker(event, text); })) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ADD_FAILURE() << "marker \"" << text << "\" not reached";
  return false;
}

std::vector<ClientEvent> events_between(const std::vector<ClientEvent>& events, std::string_view from,
                                        std::string_view to) {
  const auto start = std::ranges::find_if(events, [from](const ClientEvent& event) { return is_marker(event, from); });
  if (start == events.end()) return {};
  // Neither marker is part of the result. A missing `from` gives an empty list, while a missing
  // `to` gives everything after `from`.
  const auto end = std::find_if(start + 1, events.end(), [to](const ClientEvent& event) { return is_marker(event, to); });
  return std::vector<ClientEvent>(start + 1, end);
}

ViewOutcome play_view(const std::vector<script::ServerFrame>& setup, const std::vector<script::ServerFrame>& messages,
                      const WorldStart& start, std::shared_ptr<client::ClientClock> clock) {
  using namespace script;
  using view::marker;
  ScriptedServer server;
  auto steps = enter_world_steps(start);
  for (const ServerFrame& frame : setup) steps.push_back(send(frame));
  steps.push_back(send(marker(SETUP_DONE)));
  for (const ServerFrame& frame : messages) steps.push_back(send(frame));
  steps.push_back(send(marker(MESSAGES_DONE)));
  steps.push_back(pause_until(std::string{SCRIPT_END}));
  // The script has to be in place before the client below is built with the server's port.
  server.script(steps);
  if (!clock) clock = std::make_shared<ManualClock>();
  TestClient client{world_config(server.port(), start), test_timings(), std::move(clock)};

  ViewOutcome outcome;
  if (wait_marker(client, MESSAGES_DONE)) {
    outcome.snapshot = client->build_snapshot();
    outcome.events = events_between(client.events(), SETUP_DONE, MESSAGES_DONE);
  }
  // Runs even when the marker never came, because the script is still waiting at its pause. In
  // that case snapshot and events keep their defaults.
  server.resume(SCRIPT_END);
  outcome.finished = static_cast<bool>(server.finished());
  return outcome;
}

}  // namespace ovrid_client::test
